#pragma once

#include "framework/component/QorBehaviour.h"

#include <string>

namespace ringpath::engine {
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

class Body;
class ISpeed;

/// The charge bar over a body in an auto-battle, with the name of what the body is about to do.
class SpeedUI : public framework::QorBehaviour {
public:
    /// `speed` is the body's AI, which tells the charge.
    Ref<SpeedUI> Init(Ref<Body> self, Ref<ISpeed> speed);
    void Hide();

    Ref<Image> speedBar;
    /// May be missing.
    Ref<Label> speedName;
    /// Shown only while a charge runs.
    Ref<Node> root;
    Ref<Body> selfBody;
    Ref<ISpeed> speed;
    float upOffset = 200;

    /// The tower's prefix for a team member other than the hero: its slot or the imported character's name.
    std::string GetCharacterPrefix() const;

protected:
    void OnLateUpdate() override;

private:
    void Place();
    void UpdateSpeedName();

    std::string _characterPrefix;

    RINGPATH_FIELDS(SpeedUI, framework::QorBehaviour, speedBar, speedName, root, upOffset)
};

} // namespace ringpath::game

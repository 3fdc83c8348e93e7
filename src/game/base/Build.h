#pragma once

#include "engine/core/Vector.h"
#include "framework/component/QorBehaviour.h"

namespace ringpath::engine {
class Sprite;
}

namespace ringpath::game {

class BuildController;

/// A building of the base: the component that every building's template carries, one kind per building. A kind
/// decides what its creation sets going and what a tap on its card opens.
class Build : public framework::QorBehaviour {
public:
    /// When the template sets it, it wins over the name given at creation.
    std::string buildName;
    /// The footprint of the template; the base places buildings by card slot instead.
    Vector2Int size{1, 1};
    OptionalRef<Sprite> icon;
    float iconScale = 1;

    Ref<BuildController> controller;
    Vector2Int GridPos{0, 0};
    bool IsFlipped = false;
    int Level = 1;

    /// `buildName`, or the node's name when that is empty.
    std::string BuildName() const;

    /// Names the node after the building; a kind runs this first and then its own creation effects.
    virtual void Initialize(Ref<BuildController> owner, const std::string& name, Vector2Int gridPos, bool flipped,
                            int level);
    /// A tap on the building's card, which `interactor` is.
    virtual void Interact(Ref<Node> interactor);

    /// The node's name without any "(Clone)", the name that every lookup compares.
    static std::string NameOf(const Node& node);

protected:
    /// What a kind's tap opens, named by the screen's class.
    void OpenScreen(std::string_view screen) const;

private:
    RINGPATH_FIELDS(Build, QorBehaviour, buildName, size, icon, iconScale)
};

} // namespace ringpath::game

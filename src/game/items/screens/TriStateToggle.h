#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "game/items/AutoSellSettings.h"

namespace ringpath::engine {
class Image;
}

namespace ringpath::game {

/// A toggle of three states for an auto-sell mark: a click steps it from ignore to sell to keep and back, and it
/// shows one icon per state over a tinted background.
class TriStateToggle : public Component, public PointerClickHandler {
public:
    AutoSellFilterState State() const { return _state; }
    /// A different state redraws and is announced; the same one does nothing.
    void SetState(AutoSellFilterState state);
    void SetStateWithoutNotify(AutoSellFilterState state);
    void OnPointerClick(const PointerEvent& event) override;
    static AutoSellFilterState Next(AutoSellFilterState state);

    Multicast<void(AutoSellFilterState)> OnStateChanged;

    OptionalRef<Node> noneIcon;
    OptionalRef<Node> includeIcon;
    OptionalRef<Node> excludeIcon;
    OptionalRef<Image> background;
    Color noneColor{0.3f, 0.3f, 0.3f, 1};
    Color includeColor{0.2f, 0.6f, 0.2f, 1};
    Color excludeColor{0.6f, 0.2f, 0.2f, 1};

protected:
    void OnCreate() override { Redraw(); }

private:
    void Redraw();

    AutoSellFilterState _state = AutoSellFilterState::None;

    RINGPATH_FIELDS(TriStateToggle, Component, noneIcon, includeIcon, excludeIcon, background, noneColor, includeColor,
                    excludeColor)
};

} // namespace ringpath::game

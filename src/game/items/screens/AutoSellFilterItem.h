#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/items/AutoSellSettings.h"

#include <string>

namespace ringpath::engine {
class Label;
}

namespace ringpath::game {

class TriStateToggle;

/// One row of the auto-sell settings: a label and a three-state toggle for one quality, item type or slot, whose
/// value is the row's key.
class AutoSellFilterItem : public Component {
public:
    void Initialize(const std::string& label, int key);
    /// Without announcing it.
    void SetState(AutoSellFilterState state);
    AutoSellFilterState State() const;
    int FilterKey() const { return filterKey; }

    /// The player changed the toggle: the row's key and the new state.
    Multicast<void(int, AutoSellFilterState)> OnStateChanged;

    OptionalRef<Label> labelText;
    OptionalRef<TriStateToggle> toggle;

protected:
    void OnDestroy() override;

private:
    void OnToggleChanged(AutoSellFilterState state);

    int filterKey = 0;

    RINGPATH_FIELDS(AutoSellFilterItem, Component, labelText, toggle)
};

} // namespace ringpath::game

/*
 * Ties one settings row's label and toggle to its key: a toggle change goes through a private
 * handler, which raises the row's own event with the key added, while a state set from code raises
 * nothing.
 */
#include "game/items/screens/AutoSellFilterItem.h"

#include "engine/ui/Label.h"
#include "game/items/screens/TriStateToggle.h"

namespace ringpath::game {

RINGPATH_REGISTER(AutoSellFilterItem)

void AutoSellFilterItem::Initialize(const std::string& label, int key)
{
    filterKey = key;
    if (labelText)
        labelText->SetText(label);
    if (toggle) {
        // Removing first keeps a second call from registering the handler twice, which would
        // announce each change twice.
        toggle->OnStateChanged.Remove(this, &AutoSellFilterItem::OnToggleChanged);
        toggle->OnStateChanged.Add(this, &AutoSellFilterItem::OnToggleChanged);
    }
}

void AutoSellFilterItem::SetState(AutoSellFilterState state)
{
    if (toggle)
        toggle->SetStateWithoutNotify(state);
}

AutoSellFilterState AutoSellFilterItem::State() const
{
    // A row without a toggle reads as None.
    return toggle ? toggle->State() : AutoSellFilterState::None;
}

void AutoSellFilterItem::OnDestroy()
{
    if (toggle)
        toggle->OnStateChanged.Remove(this, &AutoSellFilterItem::OnToggleChanged);
}

void AutoSellFilterItem::OnToggleChanged(AutoSellFilterState state)
{
    OnStateChanged(filterKey, state);
}

} // namespace ringpath::game

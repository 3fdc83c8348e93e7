/*
 * Steps an auto-sell mark through its states and redraws the widget to match. A click goes through
 * SetState, which stores, redraws and then announces; SetStateWithoutNotify stores and redraws in
 * silence. Both leave the drawing to Redraw, which derives icons and tint from the stored state.
 */
#include "game/items/screens/TriStateToggle.h"

#include "engine/ui/Image.h"
#include "game/presentation/audio/SoundManager.h"

namespace ringpath::game {

RINGPATH_REGISTER(TriStateToggle)

void TriStateToggle::SetState(AutoSellFilterState state)
{
    if (state == _state)
        return;
    // Stored and drawn before the event, so a listener that reads State() already gets the new
    // value.
    _state = state;
    Redraw();
    OnStateChanged(state);
}

void TriStateToggle::SetStateWithoutNotify(AutoSellFilterState state)
{
    _state = state;
    Redraw();
}

AutoSellFilterState TriStateToggle::Next(AutoSellFilterState state)
{
    switch (state) {
    case AutoSellFilterState::None: return AutoSellFilterState::Include;
    case AutoSellFilterState::Include: return AutoSellFilterState::Exclude;
    // Exclude wraps round to None, and so would a value outside the enumeration.
    default: return AutoSellFilterState::None;
    }
}

void TriStateToggle::OnPointerClick(const PointerEvent&)
{
    SetState(Next(_state));
    SoundManager::PlayUISound(SoundName::fbx_click);
}

void TriStateToggle::Redraw()
{
    const std::pair<const OptionalRef<Node>&, AutoSellFilterState> icons[] = {
        {noneIcon, AutoSellFilterState::None},
        {includeIcon, AutoSellFilterState::Include},
        {excludeIcon, AutoSellFilterState::Exclude}};
    for (const auto& [icon, state] : icons)
        if (icon)
            icon->SetActive(_state == state);
    if (background)
        background->SetColor(_state == AutoSellFilterState::Include   ? includeColor
                             : _state == AutoSellFilterState::Exclude ? excludeColor
                                                                      : noneColor);
}

} // namespace ringpath::game

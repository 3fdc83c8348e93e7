/*
 * Shows the tower floor, the record and the team, and lets the player leave or go on. Open fetches
 * the shared canvas and Show fills it and arms closeOnceCallback with the caller's OnClose.
 * Continuing simply closes and leaves that callback armed, while leaving disarms it and runs OK
 * instead, so a visit ends in one of the two actions. OnStart binds the buttons, and the backpack
 * and repair buttons use the helpers shared with the other evacuation screen.
 */
#include "game/exploration/camp/screens/DimensionTowerEvacCanvas.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/exploration/camp/screens/EvacPointCanvas.h"
#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/exploration/tower/screens/TeamSlotItemUI.h"
#include "game/hero/ExploreExpManager.h"

#include <utility>

namespace ringpath::game {

RINGPATH_REGISTER(DimensionTowerEvacCanvas)

void DimensionTowerEvacCanvas::GetSingleton(Callback<void(Ref<DimensionTowerEvacCanvas>)> callback)
{
    BaseCanvas::GetSingleton<DimensionTowerEvacCanvas>(std::move(callback));
}

void DimensionTowerEvacCanvas::Open(DimensionTowerEvacData data)
{
    GetSingleton(Callback<void(Ref<DimensionTowerEvacCanvas>)>::Unowned(
        [data = std::move(data)](Ref<DimensionTowerEvacCanvas> canvas) {
            // The base class is named because the static Open of this class hides the inherited
            // one.
            canvas->BaseCanvas::Open(CanvasType::FullPanel, false);
            canvas->Show(data);
        }));
}

void DimensionTowerEvacCanvas::OnStart()
{
    BaseCanvas::OnStart();
    // The pairs refer to the button members themselves and live only for this loop; a button that
    // is not assigned is skipped.
    const std::pair<const OptionalRef<Button>&, void (DimensionTowerEvacCanvas::*)()> bindings[] = {
        {continueButton, &DimensionTowerEvacCanvas::继续探索OnClick},
        {evacButton, &DimensionTowerEvacCanvas::撤离OnClick},
        {backpackButton, &DimensionTowerEvacCanvas::OnBackpackClick},
        {repairButton, &DimensionTowerEvacCanvas::OnRepairClick}};
    for (const auto& [button, handler] : bindings)
        if (button)
            button->onClick.Add(this, handler);
}

void DimensionTowerEvacCanvas::Show(DimensionTowerEvacData data)
{
    _data = std::move(data);
    // The canvas is reused, so without this reset a visit after an evacuation could not be left by
    // the button.
    _hasLeft = false;
    if (continueButton)
        continueButton->GetNode()->SetActive(true);
    RefreshFloorDisplay();
    RefreshTeamMembers();
    // The action is read from _data when the screen closes, not now. It is copied before the call,
    // so it stays alive even if it shows this screen again and replaces _data.
    closeOnceCallback = {this, [this] {
                             if (const Action onClose = _data.OnClose)
                                 onClose();
                         }};
}

void DimensionTowerEvacCanvas::RefreshFloorDisplay()
{
    if (currentFloorText)
        currentFloorText->SetText(fmt::format("当前：第{}层", _data.currentFloor));
    if (!highestFloorText)
        return;
    const DimensionTowerSystem* tower = DimensionTowerSystem::Instance();
    // A missing tower system and a record of 0 both read as no record; a record of 12 gives
    // "最高记录：第12层".
    const int record = tower ? tower->GetHighestFloor() : 0;
    highestFloorText->SetText(record > 0 ? fmt::format("最高记录：第{}层", record) : std::string("最高记录：暂无"));
}

void DimensionTowerEvacCanvas::RefreshTeamMembers()
{
    std::vector<SaveSlotPreview> previews;
    if (const DimensionTowerSystem* tower = DimensionTowerSystem::Instance())
        for (const TeamMemberData& member : tower->GetTeamMembers())
            previews.push_back(CreatePreviewFromMember(member));
    // Without a tower system the list is empty, and the cards are still refreshed with it.
    _cards.Refresh(slotPrefab, slotListContainer, previews, [](TeamSlotItemUI& row, const SaveSlotPreview& preview) {
        row.Setup(preview, false, preview.isCurrentSlot, nullptr, nullptr);
        row.HideDeleteButton();
    });
}

SaveSlotPreview DimensionTowerEvacCanvas::CreatePreviewFromMember(const TeamMemberData& member)
{
    // A member always counts as a filled slot, and the main character takes the place of the
    // current slot, which RefreshTeamMembers passes on to the card.
    return {.slotIndex = member.slotIndex,
            .hasData = true,
            .level = member.level,
            .wolfTalent = member.wolfTalent,
            .isCurrentSlot = member.isMainCharacter,
            .equipmentData = member.equipmentData,
            .isDimensionCharacter = member.isDimensionCharacter,
            .dimensionAccountName = member.dimensionName};
}

void DimensionTowerEvacCanvas::撤离OnClick()
{
    // One leave a visit: a second press while the screen closes records and evacuates nothing more.
    if (std::exchange(_hasLeft, true))
        return;
    // The floor comes from the data given to Show, so it must be recorded before OK runs, which
    // may replace that data.
    if (DimensionTowerSystem* tower = DimensionTowerSystem::Instance())
        tower->TryUpdateHighestFloor(_data.currentFloor);
    // Tower runs settle no exploration experience.
    if (ExploreExpManager* exp = ExploreExpManager::Instance())
        exp->ClearPendingExp();
    // Disarmed before Close, so that leaving does not run OnClose in addition to OK.
    closeOnceCallback = nullptr;
    Close(false);
    if (const Action ok = _data.OK)
        ok();
}

void DimensionTowerEvacCanvas::继续探索OnClick()
{
    // closeOnceCallback stays armed here, which is how going on reaches OnClose.
    Close(false);
}

void DimensionTowerEvacCanvas::OnBackpackClick()
{
    evac::OpenThrowAwayBackpack();
}

void DimensionTowerEvacCanvas::OnRepairClick()
{
    evac::OpenRepairBench();
}

} // namespace ringpath::game

/*
 * Draws the talent system's state as a list of rows with a detail pane, and turns clicks into
 * calls on that system. Show rebuilds the rows, clears the selection and then settles the scroll
 * position over the next frames. A row click runs SelectTalent, which stores the choice, marks the
 * row and redraws the details and buttons. After a successful unlock or switch the same path runs
 * again, so the pane is read afresh from the system and not patched. The chosen type is the one
 * piece of talent state kept here.
 */
#include "game/hero/screens/EnlightenmentCanvas.h"

#include "engine/async/Wait.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/config/PrefabManager.h"
#include "game/hero/HeroWallet.h"
#include "game/hero/WolfTalentLibrary.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/hero/screens/WidgetText.h"
#include "game/hero/screens/WolfTalentItemUI.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "game/presentation/widgets/HorizontalPaging.h"

#include <algorithm>

namespace ringpath::game {
namespace {

// Hides the button's whole node, so its label goes with it. A button that the layout leaves out is
// passed over.
void SetShown(const OptionalRef<Button>& button, bool shown)
{
    if (button)
        button->GetNode()->SetActive(shown);
}

int Owned(const WolfTalentData& talent)
{
    return HeroWallet::OfSceneHero().Count(PrefabManager::GetItemData(talent.unlockItemName));
}

/// The talent's cost can be met now, or it has none.
bool Affordable(const WolfTalentData& talent)
{
    // The order matters: a talent that is free or names no item is settled before the wallet is
    // asked. With a cost of 3, owning 3 is enough and owning 2 is not.
    return talent.defaultUnlocked || talent.unlockItemName.empty() || Owned(talent) >= talent.unlockItemCount;
}

} // namespace

RINGPATH_REGISTER(EnlightenmentCanvas)

void EnlightenmentCanvas::GetSingleton(Callback<void(Ref<EnlightenmentCanvas>)> callback)
{
    BaseCanvas::GetSingleton<EnlightenmentCanvas>(std::move(callback));
}

Ref<EnlightenmentCanvas> EnlightenmentCanvas::Singleton()
{
    return BaseCanvas::Loaded<EnlightenmentCanvas>();
}

void EnlightenmentCanvas::OnStart()
{
    if (unlockButton)
        unlockButton->onClick.Add(this, &EnlightenmentCanvas::OnUnlockClick);
    if (switchButton)
        switchButton->onClick.Add(this, &EnlightenmentCanvas::OnSwitchClick);
    if (scrollLeftButton)
        scrollLeftButton->onClick.Add(this, &EnlightenmentCanvas::OnScrollLeft);
    if (scrollRightButton)
        scrollRightButton->onClick.Add(this, &EnlightenmentCanvas::OnScrollRight);
    // Both arrows start hidden and stay so until UpdateScrollButtons has measured the list.
    SetShown(scrollLeftButton, false);
    SetShown(scrollRightButton, false);
    // The new position is ignored, as UpdateScrollButtons reads the scroll view itself.
    if (scrollRect)
        scrollRect->onValueChanged.Add(this, [this](Vector2) { UpdateScrollButtons(); });
}

void EnlightenmentCanvas::Show()
{
    SetTextIfAny(titleText, "天赋台");
    // The rows must exist before the selection is cleared, because ClearSelection also unmarks
    // each row.
    RefreshList();
    ClearSelection();
    StartRoutine(ResetScroll());
}

// Runs over two frames because the rows were only just made when Show starts it. The first wait
// comes before the list is moved to its start, the second before the arrows are worked out from
// that position.
Routine EnlightenmentCanvas::ResetScroll()
{
    co_await NextFrame();
    if (scrollRect)
        scrollRect->SetHorizontalPosition(0);
    co_await NextFrame();
    UpdateScrollButtons();
}

// Rebuilds every row from the library. The rows get no selection here, so each caller follows with
// ClearSelection or SelectTalent.
void EnlightenmentCanvas::RefreshList()
{
    // The row pool is made once, on the first refresh that has a template, and reused afterwards.
    if (!rows && rowTemplate)
        rows =
            std::make_shared<framework::SelfGrowthPrefab<WolfTalentItemUI>>(Ref<WolfTalentItemUI>(rowTemplate), false);
    // Clearing comes before the checks below, so a missing system or library leaves an empty list
    // and not outdated rows.
    if (rows)
        rows->DestroyAllGC();
    WolfTalentSystem* talents = WolfTalentSystem::Instance();
    if (!talents) {
        Log::Error("[EnlightenmentCanvas] WolfTalentSystem.Instance 为空！");
        return;
    }
    const WolfTalentLibrary* library = talents->TalentLibrary();
    if (!library) {
        Log::Error("[EnlightenmentCanvas] 天赋库为空！");
        return;
    }
    Log::Info("[EnlightenmentCanvas] 天赋数量: {}", library->Talents().size());
    if (library->Talents().empty())
        Log::Warning("[EnlightenmentCanvas] 天赋列表为空");
    // Without a template there is no pool to fill, but the library has still been checked and
    // logged by now.
    if (!rows)
        return;
    for (const WolfTalentData& talent : library->Talents())
        rows->GetNext(true)->Setup(talent, talents->IsTalentUnlocked(talent.talentType),
                                   talent.talentType == talents->CurrentTalent,
                                   Callback<void(WolfTalentType)>(this, &EnlightenmentCanvas::SelectTalent));
}

void EnlightenmentCanvas::ClearSelection()
{
    selectedTalent.reset();
    if (rows)
        rows->Foreach([](WolfTalentItemUI& row) { row.SetSelected(false); });
    SetTextIfAny(selectedTalentNameText, "选择一个天赋查看详情");
    SetTextIfAny(selectedTalentDescText, "");
    SetTextIfAny(selectedTalentEffectsText, "");
    SetTextIfAny(unlockCostText, "");
    // The last talent's picture would otherwise stand beside the prompt.
    if (selectedTalentIcon)
        selectedTalentIcon->GetNode()->SetActive(false);
    SetShown(unlockButton, false);
    SetShown(switchButton, false);
}

// Also used to redraw after an unlock or a switch, so it must bear being called with the type that
// is already selected.
void EnlightenmentCanvas::SelectTalent(WolfTalentType type)
{
    selectedTalent = type;
    if (rows)
        rows->Foreach([type](WolfTalentItemUI& row) { row.SetSelected(row.TalentType() == type); });
    ShowDetails(type);
    UpdateButtons();
}

// Fills the pane for one talent. A type without data returns before anything is written.
void EnlightenmentCanvas::ShowDetails(WolfTalentType type)
{
    WolfTalentSystem* talents = WolfTalentSystem::Instance();
    const WolfTalentData* talent = talents ? talents->GetTalentData(type) : nullptr;
    if (!talent)
        return;
    SetTextIfAny(selectedTalentNameText, talent->talentName);
    SetTextIfAny(selectedTalentDescText, talent->description);
    SetTextIfAny(selectedTalentEffectsText, talent->GetEffectDescription());
    if (selectedTalentIcon) {
        // A talent without a picture hides the icon, so the one shown before it does not stay
        // beside the new name.
        selectedTalentIcon->GetNode()->SetActive(static_cast<bool>(talent->icon));
        if (talent->icon)
            selectedTalentIcon->SetSprite(talent->icon);
    }
    const bool isUnlocked = talents->IsTalentUnlocked(type);
    // An unlocked talent passes 0 as the owned amount, which spares the wallet count; the text for
    // that case does not use it.
    SetTextIfAny(unlockCostText, UnlockCostText(*talent, isUnlocked, isUnlocked ? 0 : Owned(*talent)));
}

std::string EnlightenmentCanvas::UnlockCostText(const WolfTalentData& talent, bool isUnlocked, int owned)
{
    if (isUnlocked)
        return "<color=#00FF00>已解锁</color>";
    // Reached only while the talent still counts as locked, so a free one is told apart from one
    // that has been unlocked.
    if (talent.defaultUnlocked)
        return "免费";
    if (talent.unlockItemName.empty())
        return "";
    // The item part turns red while too few are owned and green from the exact amount on: a cost
    // of 3 with 2 owned is red and ends in (拥有2), with 3 owned it is green.
    return Format("解锁需要：<color={0}>{1} x{2}</color> (拥有{3})",
                  owned < talent.unlockItemCount ? "#FF0000" : "#00FF00", talent.unlockItemName, talent.unlockItemCount,
                  owned);
}

// The current talent shows neither button, an unlocked one offers the switch and a locked one the
// unlock. A locked talent that can't be paid for keeps its button, disabled, with the label saying
// why.
void EnlightenmentCanvas::UpdateButtons()
{
    WolfTalentSystem* talents = WolfTalentSystem::Instance();
    const WolfTalentData* talent = talents && selectedTalent ? talents->GetTalentData(*selectedTalent) : nullptr;
    if (!talent || *selectedTalent == talents->CurrentTalent) {
        SetShown(unlockButton, false);
        SetShown(switchButton, false);
        return;
    }
    const bool unlocked = talents->IsTalentUnlocked(*selectedTalent);
    SetShown(switchButton, unlocked);
    SetShown(unlockButton, !unlocked);
    if (unlocked) {
        switchButton->SetInteractable(true);
        SetTextIfAny(switchButtonText, "切换天赋");
        return;
    }
    const bool affordable = Affordable(*talent);
    if (unlockButton)
        unlockButton->SetInteractable(affordable);
    SetTextIfAny(unlockButtonText, affordable ? "解锁天赋" : "材料不足");
}

void EnlightenmentCanvas::OnUnlockClick()
{
    WolfTalentSystem* talents = WolfTalentSystem::Instance();
    if (!selectedTalent || !talents)
        return;
    const WolfTalentType type = *selectedTalent;
    // A refused unlock changes nothing on the screen and gives no message.
    if (!talents->UnlockTalent(type))
        return;
    if (const WolfTalentData* talent = talents->GetTalentData(type))
        PopMsgPanel::ShowMsg("天赋 " + talent->talentName + " 解锁成功！", 3, true);
    RefreshList();
    SelectTalent(type);
}

void EnlightenmentCanvas::OnSwitchClick()
{
    WolfTalentSystem* talents = WolfTalentSystem::Instance();
    if (!selectedTalent || !talents)
        return;
    const WolfTalentType type = *selectedTalent;
    // Asked first because it is the call that supplies a reason to show; SwitchTalent only reports
    // success or failure.
    if (std::string reason; !talents->CanSwitchTalent(type, reason)) {
        PopMsgPanel::ShowMsg(reason, 3, true);
        return;
    }
    if (!talents->SwitchTalent(type))
        return;
    if (const WolfTalentData* talent = talents->GetTalentData(type))
        PopMsgPanel::ShowMsg("已切换到 " + talent->talentName + " 天赋！", 3, true);
    // The rows are rebuilt so that the mark of the current talent moves. SelectTalent then redraws
    // the buttons, and both disappear once the selected talent is the current one.
    RefreshList();
    SelectTalent(type);
}

void EnlightenmentCanvas::UpdateScrollButtons()
{
    HorizontalPaging::UpdateButtons(scrollRect, scrollLeftButton, scrollRightButton);
}

void EnlightenmentCanvas::OnScrollLeft()
{
    // A negative step turns towards the start of the list, a positive one towards its end.
    HorizontalPaging::Turn(scrollRect, -1);
}

void EnlightenmentCanvas::OnScrollRight()
{
    HorizontalPaging::Turn(scrollRect, 1);
}

} // namespace ringpath::game

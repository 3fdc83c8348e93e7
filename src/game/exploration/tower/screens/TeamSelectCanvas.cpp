/*
 * Lets the player put together a tower team and hands the chosen slot indexes to the caller.
 * `Show` opens the shared screen and `Initialize` resets it for that opening with the hero already
 * chosen. A click on a card does two separate things: it moves the focus, which fills the detail
 * area, and it adds or removes the character in `_selectedSlots`, which drives the card marks and
 * the confirm button. Previews come from `DimensionTowerSystem`, while imported characters are
 * created and deleted through `DimensionCharacterManager`. Each opening ends in one callback,
 * confirm or cancel, with `closeOnceCallback` standing for the cancel.
 */
#include "game/exploration/tower/screens/TeamSelectCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/combat/Body.h"
#include "game/combat/screens/CharacterInfoCanvas.h"
#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/exploration/tower/screens/TeamSlotItemUI.h"
#include "game/hero/CharacterCode.h"
#include "game/hero/DimensionCharacterManager.h"
#include "game/hero/Hero.h"
#include "game/hero/TeamBodyFactory.h"
#include "game/hero/screens/WidgetText.h"
#include "game/items/HeroInventory.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/ItemTooltip.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "game/presentation/widgets/HorizontalPaging.h"
#include "game/save/SaveManager.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(TeamSelectCanvas)

namespace {

constexpr int MinTeamSize = 2;
constexpr int PreviewSlotCount = 20;

void Message(const std::string& text)
{
    PopMsgPanel::ShowMsg(text, 2, true);
}

// Makes the manager on first use. The result can still be null, so callers that use it test it.
DimensionCharacterManager* CharacterManager()
{
    DimensionCharacterManager::AutoCreate();
    return DimensionCharacterManager::Instance();
}

} // namespace

void TeamSelectCanvas::Show(int maxTeamSize, Callback<void(std::vector<int>)> onConfirm, Action onCancel)
{
    Log::Info("[TeamSelectCanvas] Show 被调用");
    // Both callbacks are captured by value, so they stay alive even if the screen is handed over
    // after `Show` has returned.
    GetSingleton(Callback<void(Ref<TeamSelectCanvas>)>::Unowned(
        [maxTeamSize, onConfirm = std::move(onConfirm), onCancel = std::move(onCancel)](Ref<TeamSelectCanvas> screen) {
            if (!screen)
                return;
            screen->Open(CanvasType::FullPanel, false);
            screen->Initialize(maxTeamSize, onConfirm, onCancel);
        }));
}

void TeamSelectCanvas::OnCreate()
{
    BaseCanvas::OnCreate();
    // The pairs hold references to the button fields, which is enough because the table is used up
    // before this method returns.
    const std::pair<const OptionalRef<Button>&, void (TeamSelectCanvas::*)()> bindings[] = {
        {confirmButton, &TeamSelectCanvas::OnConfirmClick},
        {cancelButton, &TeamSelectCanvas::OnCancelClick},
        {viewAttributesButton, &TeamSelectCanvas::OnViewAttributesClick},
        {exportButton, &TeamSelectCanvas::OnExportClick},
        {importButton, &TeamSelectCanvas::OnImportClick},
        {importConfirmButton, &TeamSelectCanvas::OnImportConfirmClick}};
    for (const auto& [button, handler] : bindings)
        if (button)
            button->onClick.Add(this, handler);
    if (exportCloseButton)
        exportCloseButton->onClick.Add(this, [this] { SetShownIfAny(exportPanel, false); });
    if (importCloseButton)
        importCloseButton->onClick.Add(this, [this] { SetShownIfAny(importPanel, false); });
    // A pasted text of any size is cut just past the longest code there is: the field never lays out more, and a
    // code that long is still refused as too long.
    if (importField)
        importField->SetCharacterLimit(static_cast<int>(CharacterCode::MaxCodeSize) + 1);
    SetShownIfAny(exportPanel, false);
    SetShownIfAny(importPanel, false);
    InitializeScrollButtons();
}

// The screen is a singleton that is opened again and again, so everything left from the last
// opening is reset here. The selection has to be filled before the cards are built, since their
// marks are read from it.
void TeamSelectCanvas::Initialize(int maxTeamSize, Callback<void(std::vector<int>)> onConfirm, Action onCancel)
{
    _maxTeamSize = maxTeamSize;
    _onConfirm = std::move(onConfirm);
    _onCancel = std::move(onCancel);
    _selectedSlots.clear();
    _focusedSlot.reset();
    _currentSlotIndex = SaveManager::Instance()->CurrentSlotIndex();

    // The tooltip is made on the first opening and used again on later ones.
    if (!_itemTooltip)
        _itemTooltip = ItemTooltip::Create(GetNode());
    // While this screen is up the inventory canvas works with this screen's tooltip; `OnDisable`
    // takes the override back.
    if (const Ref<InventoryCanvas> inventory = InventoryCanvas::ActiveCanvas())
        inventory->SetOverride(nullptr, _itemTooltip);

    // The hero takes one of the places: a maximum of 4 leaves room for three companions.
    _selectedSlots.push_back(_currentSlotIndex);
    SetTextIfAny(titleText, "选择次元队友");
    const DimensionTowerSystem* tower = DimensionTowerSystem::Instance();
    const int highest = tower ? tower->GetHighestFloor() : 0;
    // A record of 0 means that no floor was reached yet, and the line stays empty.
    SetTextIfAny(highestFloorText, highest > 0 ? Format("历史最高: 第{0}层", highest) : std::string());
    Log::Info("[TeamSelectCanvas] 初始化，当前存档: {0}，最多 {1} 人", _currentSlotIndex, _maxTeamSize);

    RefreshSlotList();
    ClearSelection();
    UpdateButtons();
    StartRoutine(ResetScrollAndUpdateButtons());
    // Any close but a confirmation is a cancel.
    closeOnceCallback = {this, [this] {
                             if (_onCancel)
                                 _onCancel();
                         }};
}

void TeamSelectCanvas::OnDisable()
{
    if (const Ref<InventoryCanvas> inventory = InventoryCanvas::ActiveCanvas())
        inventory->ClearOverride();
    BaseCanvas::OnDisable();
}

bool TeamSelectCanvas::IsSelected(int slotIndex) const
{
    return std::ranges::find(_selectedSlots, slotIndex) != _selectedSlots.end();
}

// Asks the tower system anew on each call, so the answer follows imports and deletions. For a save
// slot other than the current one this reads its snapshot again.
std::optional<SaveSlotPreview> TeamSelectCanvas::PreviewOf(int slotIndex) const
{
    const DimensionTowerSystem* tower = DimensionTowerSystem::Instance();
    if (!tower)
        return std::nullopt;
    return tower->GetSlotPreview(slotIndex);
}

// Tells whether another chosen character has the same talent. The candidate is not compared with
// itself: with 0 and 3 chosen, slot 3 is compared with 0 only. Without data there is no real
// talent to compare, so such a preview never clashes.
bool TeamSelectCanvas::SharesSelectedTalent(const SaveSlotPreview& preview) const
{
    if (!preview.hasData)
        return false;
    return std::ranges::any_of(_selectedSlots, [&](int selected) {
        if (selected == preview.slotIndex)
            return false;
        const std::optional<SaveSlotPreview> other = PreviewOf(selected);
        return other && other->hasData && other->wolfTalent == preview.wolfTalent;
    });
}

void TeamSelectCanvas::RefreshSlotList()
{
    const DimensionTowerSystem* tower = DimensionTowerSystem::Instance();
    const std::vector<SaveSlotPreview> previews = tower ? tower->GetAllSlotPreviews() : std::vector<SaveSlotPreview>{};
    _cards.Refresh(slotPrefab, slotContainer, previews, [this](TeamSlotItemUI& card, const SaveSlotPreview& preview) {
        card.Setup(preview, IsSelected(preview.slotIndex), preview.slotIndex == _currentSlotIndex,
                   {this, &TeamSelectCanvas::OnSlotClicked}, {this, &TeamSelectCanvas::OnDeleteDimensionCharacter});
    });
    if (previews.empty())
        Log::Warning("[TeamSelectCanvas] 没有预览数据！");
    else
        Log::Info("[TeamSelectCanvas] 列出 {0} 个候选", previews.size());
}

// Repaints only the marks of the cards already shown. `RefreshSlotList` is needed when the
// candidates themselves change.
void TeamSelectCanvas::RefreshSlotSelectionState()
{
    _cards.ForeachShown([this](TeamSlotItemUI& card) { card.SetSelected(IsSelected(card.SlotIndex())); });
}

void TeamSelectCanvas::OnSlotClicked(int slotIndex)
{
    _focusedSlot = slotIndex;
    // Details are shown for every card, also for the hero and for empty slots, which the check
    // below keeps from being toggled.
    ShowSlotDetails(slotIndex);

    // A candidate exists when its preview has data: an imported character that the manager holds, or a slot whose
    // newest snapshot reads. The hero can never be taken out.
    const std::optional<SaveSlotPreview> preview = PreviewOf(slotIndex);
    if (!preview || !preview->hasData || slotIndex == _currentSlotIndex)
        return;
    if (IsSelected(slotIndex)) {
        std::erase(_selectedSlots, slotIndex);
    } else {
        // The hero is counted: with a maximum of 4 and three companions chosen, the next one is
        // refused. A refusal here or below leaves the selection untouched, though the focus has
        // already moved.
        if (static_cast<int>(_selectedSlots.size()) >= _maxTeamSize) {
            Message(Format("最多选择{0}个角色", _maxTeamSize));
            return;
        }
        if (SharesSelectedTalent(*preview)) {
            Message("已有相同天赋的角色，不能重复选择");
            return;
        }
        _selectedSlots.push_back(slotIndex);
    }
    RefreshSlotSelectionState();
    UpdateButtons();
    // The details were drawn before the selection changed, and whether the button can be pressed
    // depends on the selection.
    if (_focusedPreview)
        UpdateAttributesButton(*_focusedPreview);
}

std::string TeamSelectCanvas::DetailNameText(const SaveSlotPreview& preview, bool isCurrent)
{
    if (isCurrent)
        return "<color=#FFD700>当前角色</color>";
    // An imported name comes from outside the game and is placed inside rich text, so it is
    // escaped; otherwise tags in the name would be taken as formatting.
    if (preview.isDimensionCharacter)
        return "<color=#00BFFF>" + RichText::Escape(preview.DisplayName()) + "</color>";
    // Slot index 0 is shown as save 1.
    if (preview.hasData)
        return Format("存档 {0}", preview.slotIndex + 1);
    return "<color=#666666>空存档</color>";
}

// Fills the detail area and remembers the preview for the attributes button. Without a tower
// system there is no preview, and the area stays as it was.
void TeamSelectCanvas::ShowSlotDetails(int slotIndex)
{
    const std::optional<SaveSlotPreview> preview = PreviewOf(slotIndex);
    if (!preview)
        return;
    _focusedPreview = preview;
    SetTextIfAny(detailNameText, DetailNameText(*preview, slotIndex == _currentSlotIndex));
    SetTextIfAny(detailLevelText, preview->hasData ? Format("等级: Lv.{0}", preview->level) : std::string());
    SetTextIfAny(detailTalentText, preview->hasData ? "天赋: " + preview->TalentName() : std::string());
    SetTextIfAny(detailTimeText, preview->hasData && !preview->lastPlayTime.empty()
                                     ? "最后游玩: " + preview->lastPlayTime
                                     : std::string());
    RefreshEquipmentDisplay(*preview);
    UpdateAttributesButton(*preview);
}

void TeamSelectCanvas::RefreshEquipmentDisplay(const SaveSlotPreview& preview)
{
    // The former character's inventory is released first, so the early returns below leave nothing
    // of it bound.
    ClearEquipmentDisplay();
    if (!equipmentPreview)
        return;
    if (!preview.hasData || !preview.equipmentData) {
        equipmentPreview->GetNode()->SetActive(false);
        return;
    }
    // The widget shows an inventory made for this preview alone, never the one the character or
    // the hero really uses.
    _tempEquipmentInventory = std::make_shared<HeroInventory>("TempEquipment", 0.0f, PreviewSlotCount);
    // The slots follow the talent of the character shown, not the hero's, and are set up before
    // the items come in.
    TeamBodyFactory::ApplyTalentSlots(*_tempEquipmentInventory, preview.wolfTalent);
    // Put in place as a load would, not equipped one by one: looking at a companion's gear is no equipping, and the
    // quests that count equipped items must not hear of it. Items without a definition are left out.
    const InventoryData worn{.inventoryName = "TempEquipment",
                             .maxWeight = 0,
                             .maxSlots = PreviewSlotCount,
                             .items = preview.equipmentData->items};
    _tempEquipmentInventory->Import(&worn);
    equipmentPreview->GetNode()->SetActive(true);
    // The widget only displays here: items can be neither changed nor dragged out of it.
    equipmentPreview->readOnly = true;
    equipmentPreview->canDrag = false;
    equipmentPreview->BindInventory(_tempEquipmentInventory);
}

void TeamSelectCanvas::ClearEquipmentDisplay()
{
    // The widget lets go of the inventory before the screen drops its own hold on it.
    if (equipmentPreview)
        equipmentPreview->UnbindInventory();
    _tempEquipmentInventory.reset();
}

// Shows the button for a character with data and lets it be pressed if that character is in the
// team or could join by talent. An unchosen companion that shares a chosen talent leaves it
// visible but disabled.
void TeamSelectCanvas::UpdateAttributesButton(const SaveSlotPreview& preview)
{
    if (!viewAttributesButton)
        return;
    viewAttributesButton->GetNode()->SetActive(preview.hasData);
    viewAttributesButton->SetInteractable(preview.hasData &&
                                          (IsSelected(preview.slotIndex) || !SharesSelectedTalent(preview)));
}

// Empties the focus and the detail area only; the chosen team in `_selectedSlots` is not touched.
void TeamSelectCanvas::ClearSelection()
{
    _focusedSlot.reset();
    _focusedPreview.reset();
    SetTextIfAny(detailNameText, "点击存档查看详情");
    SetTextIfAny(detailLevelText, {});
    SetTextIfAny(detailTalentText, {});
    SetTextIfAny(detailTimeText, {});
    ClearEquipmentDisplay();
    SetShownIfAny(equipmentPreview, false);
    SetShownIfAny(viewAttributesButton, false);
}

void TeamSelectCanvas::OnViewAttributesClick()
{
    if (!_focusedPreview || !_focusedPreview->hasData)
        return;
    // Copied, so the rest of the method does not depend on `_focusedPreview`, which other methods
    // replace or reset.
    const SaveSlotPreview preview = *_focusedPreview;
    // The same rule as in `UpdateAttributesButton`, applied again at the click and explained by a
    // message.
    if (!IsSelected(preview.slotIndex) && SharesSelectedTalent(preview)) {
        Message("该角色天赋与已选角色重复，无法选择");
        return;
    }
    // The hero has a living body in the scene, so the sheet shows that one and nothing is
    // destroyed when it closes. Other characters need a body built for the occasion.
    if (preview.slotIndex == _currentSlotIndex) {
        const Ref<Hero> hero = Hero::SceneHero();
        const Ref<Body> body = hero ? hero->selfBody : nullptr;
        if (!body)
            return;
        CharacterInfoCanvas::GetInstanceAsync(Callback<void(Ref<CharacterInfoCanvas>)>::Unowned(
            [body](Ref<CharacterInfoCanvas> sheet) { sheet->Open(body, CanvasType::PopUpPanel); }));
        return;
    }
    const Ref<Body> body = TeamBodyFactory::CreateTeamBodyWithEquipment(&preview);
    if (!body)
        return;
    // The body is a real object in the scene, so it is put far from the origin while its sheet is
    // read.
    body->GetNode()->SetPosition({-1000, -1000, 0});
    CharacterInfoCanvas::GetInstanceAsync({this, [body](Ref<CharacterInfoCanvas> sheet) {
                                               // The sheet is delivered through a callback, so the
                                               // body is tested again at the time of use.
                                               if (!body)
                                                   return;
                                               sheet->Open(body, CanvasType::PopUpPanel);
                                               // The preview body lives only as long as its sheet.
                                               sheet->closeOnceCallback = Action::Unowned([body] {
                                                   if (!body)
                                                       return;
                                                   // The temporary equipment is a component on the
                                                   // body's node, so it is cleaned up before the node
                                                   // is destroyed.
                                                   if (const Ref<TempHeroEquipment> equipment =
                                                           body->GetNode()->Get<TempHeroEquipment>())
                                                       equipment->Cleanup();
                                                   body->GetNode()->Destroy();
                                               });
                                           }});
}

// With one member of at most 4 the label ends in (1/4) and the button is disabled; from two
// members on it can be pressed and the label gives the team size.
void TeamSelectCanvas::UpdateButtons()
{
    const int members = static_cast<int>(_selectedSlots.size());
    if (confirmButton)
        confirmButton->SetInteractable(members >= MinTeamSize);
    SetTextIfAny(confirmLabel, members < MinTeamSize ? Format("至少选择2人 ({0}/{1})", members, _maxTeamSize)
                                                     : Format("开始挑战 ({0}人)", members));
}

void TeamSelectCanvas::OnConfirmClick()
{
    if (static_cast<int>(_selectedSlots.size()) < MinTeamSize) {
        Message("至少选择2个角色");
        return;
    }
    // Removed before closing, because `Close` would otherwise run it and report a cancel for a
    // confirmed team.
    closeOnceCallback = nullptr;
    Close(false);
    // The current slot stands first: it was chosen first and can never be taken out.
    std::vector<int> slots = _selectedSlots;
    Log::Info("[TeamSelectCanvas] 确认队伍，{0} 人", slots.size());
    // The callback receives the copy, so moving it away leaves `_selectedSlots` intact.
    if (_onConfirm)
        _onConfirm(std::move(slots));
}

void TeamSelectCanvas::OnCancelClick()
{
    // Closing runs `closeOnceCallback`, which calls `_onCancel`; calling it here as well would
    // report the cancel twice.
    Close(false);
}

void TeamSelectCanvas::OnExportClick()
{
    DimensionCharacterManager* manager = CharacterManager();
    const std::optional<std::string> code = manager ? manager->ExportCurrentCharacter() : std::nullopt;
    // A missing manager, a failed export and an empty code all end here, before the clipboard is
    // overwritten.
    if (!code || code->empty()) {
        Message("导出失败");
        return;
    }
    DimensionCharacterManager::CopyToClipboard(*code);
    SetShownIfAny(exportPanel, true);
    if (exportField) {
        exportField->SetText(*code);
        // The code is left focused and fully selected, ready to be copied by hand too.
        exportField->Focus();
        exportField->SelectAll();
    }
    Message("已复制到剪贴板");
}

void TeamSelectCanvas::OnImportClick()
{
    CharacterManager();
    SetShownIfAny(importPanel, true);
    if (!importField)
        return;
    // Emptied first, so an empty clipboard does not leave the text of an earlier attempt in the
    // field.
    importField->SetText({});
    if (const std::string clipboard = DimensionCharacterManager::GetFromClipboard(); !clipboard.empty())
        importField->SetText(clipboard);
}

void TeamSelectCanvas::OnImportConfirmClick()
{
    // Spaces and line breaks picked up around a pasted code are removed. A missing field counts as
    // empty text.
    const std::string text = importField ? Text::Trim(importField->GetText()) : std::string();
    if (text.empty()) {
        Message("请输入数据");
        return;
    }
    DimensionCharacterManager* manager = CharacterManager();
    std::string error;
    // After a failed import the panel stays open with its text, so the code can be corrected.
    if (!manager || !manager->ImportCharacter(text, error)) {
        // The reason may repeat a name from the code: it is shown as text.
        Message(error.empty() ? std::string("导入失败") : RichText::Escape(error));
        return;
    }
    SetShownIfAny(importPanel, false);
    // The field exists here: without it the text would have been empty and the method would have
    // returned above.
    importField->SetText({});
    // The newcomer is listed but not chosen; the selection stays as it was.
    RefreshSlotList();
    UpdateButtons();
    Message("导入成功");
}

void TeamSelectCanvas::OnDeleteDimensionCharacter(int slotIndex)
{
    // Only imported characters have negative indexes, so a save slot is never deleted from here.
    if (slotIndex >= 0)
        return;
    // Taken out before the indexes move, since another character may take over this index
    // afterwards. If -5 is deleted, a chosen -6 becomes -5 and a chosen -4 stays.
    std::erase(_selectedSlots, slotIndex);
    DimensionCharacterManager* manager = CharacterManager();
    // The characters after the deleted one move up a place, and their indexes with them: the selection follows, so
    // the same characters stay chosen. Nothing moves when nothing was deleted.
    if (manager && manager->DeleteBySlotIndex(slotIndex))
        for (int& selected : _selectedSlots)
            if (selected < slotIndex)
                ++selected;
    RefreshSlotList();
    // The detail area may still describe the deleted character.
    ClearSelection();
    UpdateButtons();
    Message("已删除异次元角色");
}

void TeamSelectCanvas::InitializeScrollButtons()
{
    // Both stay hidden until `ResetScrollAndUpdateButtons` or a scroll decides whether they are
    // needed.
    SetShownIfAny(scrollLeftButton, false);
    SetShownIfAny(scrollRightButton, false);
    if (scrollLeftButton)
        scrollLeftButton->onClick.Add(this, &TeamSelectCanvas::OnScrollLeftClicked);
    if (scrollRightButton)
        scrollRightButton->onClick.Add(this, &TeamSelectCanvas::OnScrollRightClicked);
    if (scrollView)
        scrollView->onValueChanged.Add(this, &TeamSelectCanvas::OnScrollValueChanged);
}

void TeamSelectCanvas::OnScrollValueChanged(Vector2 /*position*/)
{
    UpdateScrollButtons();
}

bool TeamSelectCanvas::NeedsScrolling() const
{
    return HorizontalPaging::NeedsScrolling(scrollView);
}

void TeamSelectCanvas::UpdateScrollButtons()
{
    HorizontalPaging::UpdateButtons(scrollView, scrollLeftButton, scrollRightButton);
}

float TeamSelectCanvas::GetPageScrollAmount() const
{
    return HorizontalPaging::PageSize(scrollView);
}

void TeamSelectCanvas::OnScrollLeftClicked()
{
    // A direction of -1 turns one page to the left, 1 to the right.
    HorizontalPaging::Turn(scrollView, -1);
}

void TeamSelectCanvas::OnScrollRightClicked()
{
    HorizontalPaging::Turn(scrollView, 1);
}

Routine TeamSelectCanvas::ResetScrollAndUpdateButtons()
{
    // The cards were only just built, so the layout gets a frame to take them in before the
    // position is set. The second wait lets that position take effect before the page buttons are
    // judged by it.
    co_await NextFrame();
    if (scrollView)
        scrollView->SetHorizontalPosition(0);
    co_await NextFrame();
    UpdateScrollButtons();
}

} // namespace ringpath::game

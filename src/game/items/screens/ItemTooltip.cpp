/*
 * Fills, places and hides the panel that describes one item, either as a passive hover tooltip or
 * pinned with action buttons. The public Show variants meet in ShowInternal, which stores the
 * state, writes the texts and effect lines, builds the buttons and then lays out and positions the
 * panel. One instance is reused for successive items, so the steps that fill it also undo what the
 * last item left behind. OnLateUpdate keeps the panel beside its cell and hides it when the cell
 * goes or a press lands elsewhere. Hide clears the stored state, so a button's action is copied
 * before it is called.
 */
#include "game/items/screens/ItemTooltip.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Regex.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layouts.h"
#include "game/base/BuildController.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/DataManager.h"
#include "game/config/LocalizationManager.h"
#include "game/config/MythicEffectManager.h"
#include "game/hub/GameContent.h"
#include "game/items/ItemDescription.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace ringpath::game {

RINGPATH_REGISTER(ItemTooltip)

namespace {

constexpr const char* TemplatePath = "UI/ItemTooltip";
constexpr float PopScale = 0.8f;
constexpr float PopSeconds = 0.15f;
constexpr const char* ResearchBench = "研究台";

std::string ItemText(const std::string& itemName, const char* suffix)
{
    return LocalizationManager::Get(itemName + suffix, "Item");
}

/// Blueprints are of use only once the research bench stands in the base.
bool ResearchBenchBuilt()
{
    // Without a build controller the bench counts as missing, and the hint is shown.
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    return builds && builds->HasBuild(ResearchBench);
}

/// Joins with a line break, but never onto an empty text.
void AppendLine(std::string& text, const std::string& part)
{
    if (part.empty())
        return;
    if (!text.empty())
        text += '\n';
    text += part;
}

// An empty text switches the label's node off and a later one switches it on again, so lines from
// the last item need no separate reset.
void ShowText(const OptionalRef<Label>& label, const std::string& text)
{
    if (!label)
        return;
    label->SetText(text);
    label->GetNode()->SetActive(!text.empty());
}

} // namespace

Ref<ItemTooltip> ItemTooltip::Create(Ref<Node> parent)
{
    const Ref<Node> loaded = Resources::Load<Node>(TemplatePath);
    // The component is looked for on the loaded template, before copying, so a failure leaves no
    // stray node under the parent. Callers get null then.
    if (!loaded || !loaded->Get<ItemTooltip>()) {
        Log::Error("[ItemTooltip] 找不到物品提示模板: {}", TemplatePath);
        return nullptr;
    }
    const Ref<Node> copy = Instantiate(loaded, parent);
    copy->SetName("ItemTooltip");
    return copy->Get<ItemTooltip>();
}

void ItemTooltip::OnCreate()
{
    _parentCanvas = GetNode()->GetInParents<Canvas>();
    if (_parentCanvas)
        _canvasRect = _parentCanvas->GetNode()->Get<RectTransform>();
    if (actionButtonTemplate)
        actionButtonTemplate->GetNode()->SetActive(false);
    // The frame's own colour is kept before any item tints it; FillTexts returns to it for normal
    // quality.
    if (qualityFrame)
        _frameColor = qualityFrame->GetColor();
    GetNode()->SetActive(false);
}

// Built on first use. The button template must be set, which BuildButtons and Hide test before
// they call this.
framework::SelfGrowthPrefab<Button>& ItemTooltip::ButtonPool()
{
    if (!_buttonPool)
        _buttonPool.emplace(actionButtonTemplate, false);
    return *_buttonPool;
}

void ItemTooltip::Show(std::shared_ptr<ItemInstance> item, Ref<RectTransform> slotRect)
{
    ShowInternal(std::move(item), slotRect, nullptr, ItemSourceType::None, false, {});
}

// A half without a label or an action is dropped here. If only the second half is complete, it
// becomes action 0 and thus the first button.
void ItemTooltip::ShowPinned(std::shared_ptr<ItemInstance> item, Ref<RectTransform> slotRect, UIItemSlot* slot,
                             ItemSourceType sourceType, std::string label1, Action action1, std::string label2,
                             Action action2)
{
    std::vector<ItemAction> actions;
    for (auto& [label, action] : {std::pair{std::move(label1), std::move(action1)}, {std::move(label2), action2}})
        if (!label.empty() && action)
            actions.push_back({label, action});
    ShowInternal(std::move(item), slotRect, slot, sourceType, true, std::move(actions));
}

void ItemTooltip::ShowPinned(std::shared_ptr<ItemInstance> item, Ref<RectTransform> slotRect, UIItemSlot* slot,
                             ItemSourceType sourceType, std::vector<ItemAction> actions)
{
    ShowInternal(std::move(item), slotRect, slot, sourceType, true, std::move(actions));
}

// The order of steps matters: the buttons are built from the pinned flag and the actions stored
// first, the frame needs a finished layout, and the placement needs the final size. An item that
// is null or has no definition hides the tooltip, even if another item was showing.
void ItemTooltip::ShowInternal(std::shared_ptr<ItemInstance> item, Ref<RectTransform> slotRect, UIItemSlot* slot,
                               ItemSourceType sourceType, bool pinned, std::vector<ItemAction> actions)
{
    if (!item || !item->data) {
        Hide();
        return;
    }
    _currentItem = std::move(item);
    _currentSlot = slot ? slot->uiMono : nullptr;
    _currentSlotRect = slotRect;
    _sourceType = sourceType;
    _isPinned = pinned;
    _actions = std::move(actions);

    FillTexts(*_currentItem);
    FillEffectLines(*_currentItem);
    BuildButtons();

    GetNode()->SetActive(true);
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
        // Only a pinned tooltip takes the pointer. A hover tooltip that did so could cover its own
        // cell and cut off the hover that opened it.
        canvasGroup->SetBlocksPointer(_isPinned);
        canvasGroup->SetInteractable(_isPinned);
    }
    // The pop starts at 0.8, so the first placement below measures a smaller panel; OnLateUpdate
    // places it again as it grows.
    GetNode()->SetLocalScale(PopScale);
    Tweens::Scale(GetNode(), 1.0f, PopSeconds).SetEase(Ease::OutBack).Unscaled();
    // Done at once, because JoinNotesToEffects and UpdatePosition would otherwise measure the
    // sizes left by the last item.
    Layouts::Rebuild(GetNode());
    JoinNotesToEffects();
    UpdatePosition(_currentSlotRect);
}

void ItemTooltip::FillTexts(const ItemInstance& item)
{
    const ItemData& data = *item.data;
    std::string name = data.DisplayName();
    if (item.IsResearchedBlueprint())
        name += "(已解锁)";
    // Equipment shows its durability after the name, other items their count and weight. Three
    // pieces of 0.5 kg give "（3个 1.50kg）", a single one "（0.50kg）", and a single weightless one
    // nothing.
    if (data.itemType != ItemType::装备) {
        if (item.quantity > 1)
            name += Format("（{0}个 {1:F2}kg）", item.quantity, data.weight * static_cast<float>(item.quantity));
        else if (data.weight > 0)
            name += Format("（{0:F2}kg）", data.weight);
    } else if (item.HasDurability()) {
        name += GetDurabilityText(item);
    }
    if (itemNameText) {
        itemNameText->SetText(name);
        itemNameText->SetColor(item.QualityColor());
    }
    // Normal quality sets the recorded colour explicitly, or the tint of the last item would stay.
    if (qualityFrame)
        qualityFrame->SetColor(item.quality == BlueprintQuality::Normal ? _frameColor : item.QualityColor());
    if (displayText) {
        const bool shown = item.quality != BlueprintQuality::Normal;
        displayText->GetNode()->SetActive(shown);
        if (shown) {
            displayText->SetText(BlueprintQualityHelper::GetQualityName(item.quality));
            displayText->SetColor(item.QualityColor());
        }
    }

    // Both description texts draw on the same numbers, which follow the item's quality only for
    // equipment.
    const std::vector<float> values = GetModifierValues(item, item.IsEquipment());
    std::string first = FormatWithValues(ItemText(data.itemName, "_describe"), values);
    if (item.isFragile)
        first += first.empty() ? "(易碎)" : " (易碎)";
    ShowText(describeText, first);

    std::string second = FormatWithValues(ItemText(data.itemName, "_describe2"), values);
    if (IsGemItem(data.itemName))
        AppendLine(second, std::string(GemHint));
    if (item.IsEquipment()) {
        AppendLine(second, GetEquipSlotHint(data.equipSlot).value_or(""));
        if (item.HasDurability())
            AppendLine(second, GetDurabilityWarning(item).value_or(""));
    }
    if (BlueprintQualityHelper::IsBlueprint(item.data) && !ResearchBenchBuilt())
        AppendLine(second, std::string(NoResearchBenchHint));
    ShowText(describe2Text, second);
}

// The mythic effect takes the first label and the enchantments follow, so of the four labels three
// remain for enchantments when there is a mythic line. Further enchantments are not shown. A
// mythic key without a configured effect uses up no label.
void ItemTooltip::FillEffectLines(const ItemInstance& item)
{
    const std::array<const OptionalRef<Label>*, 4> lines{&describe3Text, &describe4Text, &describe5Text,
                                                         &describe6Text};
    for (const OptionalRef<Label>* line : lines)
        ShowText(*line, "");
    std::size_t next = 0;
    if (item.HasMythicEffect())
        if (const MythicEffectConfig* effect = MythicEffectManager::GetEffectByKey(item.mythicEffectKey))
            ShowText(*lines[next++], GetMythicLine(effect->description));
    if (item.enchantment)
        for (const EnchantSlot& slot : item.enchantment->slots) {
            if (next >= lines.size())
                break;
            ShowText(*lines[next++], slot.GetLineText());
        }
    if (effectsPanel)
        effectsPanel->SetActive(next > 0);
}

// Sizes the frame around the effect lines and, where it fits, the closing plate of the second
// text. A panel at (0, -100) reaching 150 to either side and 40 up and down gives a frame from
// (-174, -150) to (174, -50). A plate whose top is at -30 raises the upper edge to -24. The
// positions are used without conversion, so the panel, the second text and the tooltip's rect must
// share one coordinate space.
void ItemTooltip::JoinNotesToEffects()
{
    if (!effectsFrame)
        return;
    const Ref<RectTransform> effects = effectsPanel ? effectsPanel->Get<RectTransform>() : nullptr;
    const bool shown = effects && effectsPanel->IsActive() && tooltipRect;
    effectsFrame->GetNode()->SetActive(shown);
    if (!shown)
        return;
    // Beyond the lines' column on either side and a little above and below them, as far as the plates reach.
    constexpr Vector2 reach{24, 10};
    // The parchment's border lies above a plate that it takes in, in the room that the second text leaves between its
    // lines, so that it stays clear of the line above.
    constexpr float frameBorder = 6;
    const Vector2 at = effectsPanel->LocalPosition();
    Rect frame = Rect::FromCorners(at + effects->LocalRect().Min() - reach, at + effects->LocalRect().Max() + reach);
    if (describe2Text && describe2Text->GetNode()->IsActive()) {
        const TextLayout& notes = describe2Text->GetLayout();
        const std::span<const TextLayout::PlateArea> plates = notes.Plates();
        // Only a light plate that reaches the bottom of the text is taken in. With a plate further
        // up, the frame would also run over the plain lines below it.
        if (!plates.empty() && plates.back().color == notes.Style().lightPlate &&
            plates.back().rect.y <= notes.Bounds().y) {
            const float plateTop = describe2Text->GetNode()->LocalPosition().y + plates.back().rect.Max().y;
            // The larger value is used, so a plate can raise the frame's top but never lower it.
            frame = Rect::FromCorners(frame.Min(), {frame.Max().x, std::max(frame.Max().y, plateTop + frameBorder)});
        }
    }
    const Rect area = tooltipRect->LocalRect();
    // Each offset is measured from the matching corner of the tooltip's rect. With a rect from
    // (-200, -300) to (200, 300), the frame from (-174, -150) to (174, -24) gives (26, 150) and
    // (-26, -324).
    effectsFrame->SetOffsets(frame.Min() - area.Min(), frame.Max() - area.Max());
}

void ItemTooltip::BuildButtons()
{
    if (!actionButtonTemplate)
        return;
    ButtonPool().DestroyAllGC();
    // Without buttons their row takes no room under the texts.
    bool anyButton = false;
    for (std::size_t index = 0; _isPinned && index < _actions.size(); ++index) {
        const ItemAction& action = _actions[index];
        // The list overload of ShowPinned does not filter its actions, so incomplete ones are
        // skipped here. A skipped entry still counts in the index, which therefore fits _actions
        // and not the position of the button.
        if (action.label.empty() || !action.action)
            continue;
        anyButton = true;
        const Ref<Button> button = ButtonPool().GetNext(true);
        if (actionButtonContainer && button->GetNode()->Parent() != actionButtonContainer)
            button->GetNode()->SetParent(actionButtonContainer);
        if (const Ref<Label> text = button->GetNode()->GetInChildren<Label>())
            text->SetText(action.label);
        // A pooled button may still carry the handler of an earlier item, which would run along
        // with the new one.
        button->onClick.Clear();
        button->onClick.Add(this, [this, index] { OnActionButtonClicked(static_cast<int>(index)); });
    }
    if (actionButtonContainer)
        actionButtonContainer->SetActive(anyButton);
}

void ItemTooltip::OnActionButtonClicked(int index)
{
    if (index < 0 || index >= static_cast<int>(_actions.size()))
        return;
    // A copy, because Hide clears the list that holds the action.
    const ItemAction action = _actions[index];
    if (TutorialSystem* tutorial = TutorialSystem::Instance(); tutorial && !action.label.empty())
        tutorial->NotifyUIClick("ActionButton_" + action.label);
    // Hidden before the action runs, so that a tooltip which the action itself opens is not closed
    // again right after it.
    Hide();
    action.action();
}

// Drops the item and the actions, so a hidden tooltip does not keep an item alive through its own
// pointer or through the closures.
void ItemTooltip::Hide()
{
    _currentItem = nullptr;
    _currentSlot = nullptr;
    _currentSlotRect = nullptr;
    _sourceType = ItemSourceType::None;
    _isPinned = false;
    _actions.clear();
    if (actionButtonTemplate)
        ButtonPool().DestroyAllGC();
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    GetNode()->SetActive(false);
}

// Reads the pool directly, so asking for a button never creates the pool. Gives null when no
// button is in use.
Ref<Button> ItemTooltip::ActionButton()
{
    return _buttonPool && _buttonPool->Count() > 0 ? _buttonPool->GetUnit(0) : nullptr;
}

Ref<Button> ItemTooltip::GetActionButtonByLabel(const std::string& label)
{
    if (label.empty() || !_buttonPool)
        return nullptr;
    Ref<Button> found;
    // Foreach visits all buttons, so the test of `found` is what keeps the first match. Inactive
    // buttons are passed over, since they may still bear an old label.
    _buttonPool->Foreach([&](Button& button) {
        const Ref<Label> text = button.GetNode()->GetInChildren<Label>();
        if (!found && button.GetNode()->IsActive() && text && text->GetText() == label)
            found = &button;
    });
    return found;
}

// Collects the numbers for the description in the order of the modifier text. A part scanned as
// ":10(2)@3" gives 10 and 3 without quality; with quality, two steps above the default, it gives
// 14 and 3. An unknown item or one without modifiers gives an empty list.
std::vector<float> ItemTooltip::GetModifierValues(const ItemInstance& item, bool applyQuality)
{
    if (!item.data)
        return {};
    const ItemConfig* config = DataManager::Find(DataManager::ItemConfigData(), item.data->itemName);
    if (!config || config->modifiers.empty())
        return {};
    const auto defaultQuality = static_cast<BlueprintQuality>(config->defaultQuality);
    const std::string text =
        applyQuality ? CharacterDataEx::ApplyQualityToModifiers(config->modifiers, item.quality, defaultQuality)
                     : config->modifiers;
    // A number counts only directly after a colon, so digits within a modifier's name are passed
    // over. The bracketed step and the part after "@" are optional groups. The pattern is static
    // and built once.
    static const Regex number(R"(:([+\-]?\d+\.?\d*)(?:\(([+\-]?\d+\.?\d*)\))?(?:@(\d+))?)");
    // Negative for an item below its default quality, so one step down turns 10 with a step of 2
    // into 8.
    const float steps = static_cast<float>(static_cast<int>(item.quality) - config->defaultQuality);
    std::vector<float> values;
    for (const Match& match : number.Matches(text)) {
        const std::optional<float> base = ParseFloat(match[1]);
        if (!base)
            continue;
        const std::optional<float> increment = match.Has(2) ? ParseFloat(match[2]) : std::nullopt;
        values.push_back(applyQuality && increment ? *base + *increment * steps : *base);
        if (match.Has(3))
            if (const std::optional<float> rounds = ParseFloat(match[3]))
                values.push_back(*rounds);
    }
    return values;
}

std::string ItemTooltip::FormatWithValues(std::string_view templateText, const std::vector<float>& values)
{
    return ItemDescription::FormatWithValues(templateText, values, &ItemDescription::WholeOrOneDecimal);
}

// Goes by the drop table's description, not by the item tag that the sell price looks at. An item
// without a drop entry is no gem.
bool ItemTooltip::IsGemItem(const std::string& itemName)
{
    const ItemDropConfig* drop = DataManager::Find(DataManager::ItemDropConfigData(), itemName);
    return drop && drop->desc.find("宝石") != std::string::npos;
}

// Only the two hand slots have a hint; for the others the caller appends nothing.
std::optional<std::string> ItemTooltip::GetEquipSlotHint(HeroSlotType slot)
{
    if (slot == HeroSlotType::LeftHand)
        return "<color=#555555>（左手）</color>";
    if (slot == HeroSlotType::RightHand)
        return "<color=#555555>（右手）</color>";
    return std::nullopt;
}

// The current value turns yellow as soon as it is below the instance's maximum: 45 of 60 reads
// "（45/60）" with the 45 in yellow.
std::string ItemTooltip::GetDurabilityText(const ItemInstance& item)
{
    return Format("（<color={0}>{1:F0}</color>/{2:F0}）",
                  item.currentDurability < item.maxDurability ? "yellow" : "white", item.currentDurability,
                  item.maxDurability);
}

std::string ItemTooltip::GetMythicLine(const std::string& description)
{
    return "<color=#BC120E>神话·" + description + "</color>";
}

std::optional<std::string> ItemTooltip::GetDurabilityWarning(const ItemInstance& item)
{
    if (!item.HasDurability())
        return std::nullopt;
    // Measured against the instance's own maximum, unlike the sell price, which uses the
    // definition's. With 20 left of 40 the share is 0.5, even if the definition says 100.
    const float share = item.currentDurability / item.maxDurability;
    // Tested before the threshold, so that a share of zero gets the message for a broken item and
    // not the one for a damaged item.
    if (share <= 0)
        return "<color=#FF4444>武器已破损，效果失效</color>";
    if (share < ItemInstance::DamagedThreshold)
        return "<color=#FF8844>武器已破败不堪，效果减半</color>";
    return std::nullopt;
}

// Works in screen coordinates with y pointing up. On a 1920 by 1080 screen the margin is 5.4. A
// 300 by 400 tooltip for a slot from y 300 to 380 would end below the screen, so its centre goes
// above, to 585.4. A slot centred at x 100 moves the tooltip's centre to 155.4, and one at 1850 to
// 1764.6.
void ItemTooltip::UpdatePosition(Ref<RectTransform> slotRect)
{
    // This also applies to the call from ShowInternal, so showing an item without a cell's rect
    // ends with the tooltip hidden.
    if (!slotRect || !slotRect->GetNode()->IsActive()) {
        Hide();
        return;
    }
    const Ref<RectTransform> own = tooltipRect ? Ref<RectTransform>(tooltipRect) : GetNode()->Get<RectTransform>();
    if (!_canvasRect || !own)
        return;
    const Rect screen = _canvasRect->ScreenRect();
    const Rect slot = slotRect->ScreenRect();
    const Rect tooltip = own->ScreenRect();
    const float margin = 0.005f * screen.height;
    const float halfWidth = tooltip.width / 2, halfHeight = tooltip.height / 2;
    // Below the slot, or above it when it would leave the screen at the bottom.
    float y = slot.y - halfHeight - margin;
    if (slot.y - 2 * halfHeight - margin < screen.y)
        y = slot.Max().y + halfHeight + margin;
    float x = slot.Center().x;
    if (x - halfWidth < screen.x)
        x = screen.x + halfWidth + margin;
    else if (x + halfWidth > screen.Max().x)
        x = screen.Max().x - halfWidth - margin;
    // The tooltip's own pivot may lie off its centre.
    const Vector3 offset = own->GetNode()->Position() - Vector3(tooltip.Center(), 0);
    own->GetNode()->SetPosition(Vector3(x, y, 0) + Vector3(offset.x, offset.y, 0));
}

bool ItemTooltip::PressHitsValidTarget() const
{
    // The tooltip itself, an item cell or a button, or a part of one; a screen that catches clicks around them does
    // not count, or a press on its empty space would never hide the tooltip.
    for (const Ref<Graphic>& hit : HitTest::All(Input::PointerPosition()))
        for (Ref<Node> each = hit->GetNode(); each; each = each->Parent())
            if (each == GetNode() || each->Get<UIItemSlotMono>() || each->Get<Button>())
                return true;
    return false;
}

void ItemTooltip::OnLateUpdate()
{
    // WasSet tells a cell that was given and has since been destroyed from one that was never
    // given; only the former hides the tooltip here.
    if (_currentSlotRect.WasSet() && (!_currentSlotRect || !_currentSlotRect->GetNode()->IsActive())) {
        Hide();
        return;
    }
    // Only a pinned tooltip closes on an outside press. A press on a cell or button is left to
    // that control, and hiding here first would clear the actions before a tooltip button's click
    // arrives.
    if (_isPinned && Input::IsPointerDown(PointerButton::Primary) && !PressHitsValidTarget()) {
        Hide();
        return;
    }
    // Its size settles with the layout and the pop-in, and its cell may scroll: it keeps to the cell.
    if (_currentSlotRect)
        UpdatePosition(_currentSlotRect);
}

} // namespace ringpath::game

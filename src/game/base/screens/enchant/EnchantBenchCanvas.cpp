/*
 * Lets the player put element stones into the slots of a high-quality piece of equipment, or wipe
 * its points for silver. Show takes the inventories from the hero and the build controller, builds
 * the element buttons and opens the first tab. Clicks on items and elements only change the
 * selected item and selected element; UpdateUI then redraws the screen from those two and the
 * current stock. The enchant and reforge handlers pass the selection to EnchantSystem, renew the
 * effects of a worn piece and redraw. Nothing is bound before Show, and Close releases the views
 * and the selection.
 */
#include "game/base/screens/enchant/EnchantBenchCanvas.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/base/BuildController.h"
#include "game/base/screens/enchant/EnchantElementButton.h"
#include "game/combat/Body.h"
#include "game/config/ItemData.h"
#include "game/config/LocalizationManager.h"
#include "game/effects/EnchantEffectHelper.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "game/items/ElementPropertyMapping.h"
#include "game/items/EnchantSystem.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDescription.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/ItemTooltip.h"
#include "game/items/screens/PlayerItemViews.h"
#include "game/presentation/screens/ConfirmCanvas.h"
#include "game/presentation/screens/PopMsgPanel.h"

#include <cmath>
#include <limits>

namespace ringpath::game {

RINGPATH_REGISTER(EnchantBenchCanvas)

namespace {

constexpr float MessageSeconds = 2;

// Labels are optional in the layout; an unset one is passed over, so callers can write texts
// without testing first.
void SetText(const OptionalRef<Label>& label, std::string_view text)
{
    if (label)
        label->SetText(text);
}

// Switches the whole node the component sits on, so anything else on that node is shown or hidden
// with it.
template <class T>
void SetShown(const OptionalRef<T>& component, bool shown)
{
    if (component)
        component->GetNode()->SetActive(shown);
}

void SetShown(const OptionalRef<Node>& node, bool shown)
{
    if (node)
        node->SetActive(shown);
}

std::string Joined(const std::vector<std::string>& names)
{
    return Text::Join(names, "、");
}

} // namespace

void EnchantBenchCanvas::GetSingleton(Callback<void(Ref<EnchantBenchCanvas>)> callback)
{
    BaseCanvas::GetSingleton<EnchantBenchCanvas>(std::move(callback));
}

void EnchantBenchCanvas::OpenForSceneHero()
{
    GetSingleton(Callback<void(Ref<EnchantBenchCanvas>)>::Unowned([](Ref<EnchantBenchCanvas> canvas) {
        canvas->Open(CanvasType::FullPanel, false);
        canvas->Show(Hero::SceneHero());
    }));
}

void EnchantBenchCanvas::OnCreate()
{
    BaseCanvas::OnCreate();
    if (backpackTabBtn)
        backpackTabBtn->onClick.Add(this, &EnchantBenchCanvas::OnBackpackTabClick);
    if (warehouseTabBtn)
        warehouseTabBtn->onClick.Add(this, &EnchantBenchCanvas::OnWarehouseTabClick);
    if (equipmentTabBtn)
        equipmentTabBtn->onClick.Add(this, &EnchantBenchCanvas::OnEquipmentTabClick);
    if (enchantButton)
        enchantButton->onClick.Add(this, &EnchantBenchCanvas::OnEnchantButtonClick);
    if (reforgeButton)
        reforgeButton->onClick.Add(this, &EnchantBenchCanvas::OnReforgeButtonClick);
}

// Borrowed and possibly null: there is no backpack before Show or without a hero. The shared
// pointer in the member keeps the inventory alive.
Inventory* EnchantBenchCanvas::Backpack() const
{
    return _backpack.get();
}

Inventory* EnchantBenchCanvas::Warehouse() const
{
    return _warehouse.get();
}

// Can run again on the same singleton, so it replaces what an earlier opening left: inventories,
// selection and element buttons. The buttons must exist before SwitchTab, which clears their marks
// and updates their counts.
void EnchantBenchCanvas::Show(Ref<Hero> hero)
{
    _currentHero = hero;
    _backpack = hero ? hero->backpack : nullptr;
    _equipment = hero ? hero->equipment : nullptr;
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    _warehouse = builds ? builds->GetWarehouseStorage() : nullptr;
    _selectedItem = nullptr;
    _selectedElement.reset();
    // Created once and reused by later openings; ShowTooltip tries again if there is none.
    if (!_itemTooltip)
        _itemTooltip = ItemTooltip::Create(GetNode());

    if (elementsContainer && elementPrefab) {
        if (!_elementButtonPool)
            _elementButtonPool = std::make_shared<framework::SelfGrowthPrefab<EnchantElementButton>>(
                Ref<EnchantElementButton>(elementPrefab), false);
        // Both the pool and the list are emptied before refilling; otherwise a second Show would
        // append a second set of buttons to the list.
        _elementButtonPool->DestroyAllGC();
        _elementButtons.clear();
        for (ElementType element : ElementPropertyMapping::GetAllElements()) {
            const Ref<EnchantElementButton> button = _elementButtonPool->GetNext(true);
            button->Initialize(element, {this, &EnchantBenchCanvas::OnElementSelected});
            _elementButtons.push_back(button);
        }
        UpdateElementButtonCounts();
    }
    SwitchTab(0);
    UpdateUI();
}

void EnchantBenchCanvas::BindViews()
{
    // The warehouse view is handed over only together with its parent node; without the parent it
    // counts as unset.
    PlayerItemViews{.backpack = heroBackInventory,
                    .warehouse = warehouseInventoryParent ? warehouseInventory : OptionalRef<BoxInventoryUI>(),
                    .warehouseParent = warehouseInventoryParent,
                    .equipment = heroEquipmentInventory}
        .Show(_currentTab, _backpack, _warehouse, _equipment,
              {.onItemClicked = {this, &EnchantBenchCanvas::OnItemClicked},
               .onShowTooltip = {this, &EnchantBenchCanvas::ShowTooltip},
               .onHideTooltip = {this, &EnchantBenchCanvas::HideTooltip}});
}

void EnchantBenchCanvas::UnbindViews()
{
    PlayerItemViews{heroBackInventory, warehouseInventory, warehouseInventoryParent, heroEquipmentInventory}.Unbind();
}

void EnchantBenchCanvas::RefreshViews()
{
    PlayerItemViews{heroBackInventory, warehouseInventory, warehouseInventoryParent, heroEquipmentInventory}.Refresh();
}

// The tab index is stored first because BindViews and UpdateTabHighlight both read it. The
// selection is dropped on each switch, even when the same tab is pressed again, so an item must be
// picked anew.
void EnchantBenchCanvas::SwitchTab(int tab)
{
    _currentTab = tab;
    BindViews();
    UpdateTabHighlight();
    _selectedItem = nullptr;
    ClearSelectedElement();
    UpdateUI();
}

void EnchantBenchCanvas::UpdateTabHighlight()
{
    // The array order fixes the meaning of the tab index: 0 is the backpack, 1 the warehouse, 2
    // the equipment. With _currentTab at 2, only the equipment button is passed as selected.
    const std::array<OptionalRef<Button>, 3> tabs{backpackTabBtn, warehouseTabBtn, equipmentTabBtn};
    for (int i = 0; i < 3; ++i)
        if (tabs[static_cast<std::size_t>(i)])
            SetTabSelected(tabs[static_cast<std::size_t>(i)], i == _currentTab);
}

void EnchantBenchCanvas::SetTabSelected(Ref<Button> button, bool selected)
{
    PlayerItemViews::ScaleTab(button, selected);
}

// Clears the stored element and the marks on the buttons together; resetting the member alone
// would leave a button looking selected.
void EnchantBenchCanvas::ClearSelectedElement()
{
    _selectedElement.reset();
    for (const Ref<EnchantElementButton>& button : _elementButtons)
        if (button)
            button->SetSelected(false);
}

void EnchantBenchCanvas::OnItemClicked(const std::shared_ptr<ItemInstance>& item)
{
    if (!item)
        return;
    // Quality is tested before the kind of item, so a low-quality item that is not equipment gets
    // the quality message. Either refusal leaves the earlier selection as it was.
    if (item->quality < BlueprintQuality::Legendary) {
        Log::Info("[EnchantBenchCanvas] 只有传说及以上品质装备才能附魔");
        PopMsgPanel::ShowMsg("只有传说及以上品质装备才能附魔", MessageSeconds);
        return;
    }
    if (!item->IsEquipment()) {
        Log::Info("[EnchantBenchCanvas] 只有装备才能附魔");
        return;
    }
    _selectedItem = item;
    ClearSelectedElement();
    // A piece without enchantment data gets its slots as soon as it is selected, because the slot
    // texts, the hint and the cost in UpdateUI are read from that data.
    if (!item->enchantment)
        item->InitializeEnchantSlots();
    UpdateUI();
}

void EnchantBenchCanvas::OnElementSelected(ElementType element)
{
    // An element without stones in stock cannot be selected; the refusal keeps the element chosen
    // before.
    if (EnchantSystem::Instance().GetStoneCount(Backpack(), Warehouse(), element) <= 0) {
        PopMsgPanel::ShowMsg("没有" + ElementPropertyMapping::GetElementStoneName(element), MessageSeconds);
        return;
    }
    _selectedElement = element;
    // Each button compares its own element with the new one, so marking the new choice also
    // unmarks the old.
    for (const Ref<EnchantElementButton>& button : _elementButtons)
        if (button)
            button->SetSelected(button->Element() == element);
    UpdateUI();
}

// A negative result means that no slot can take the element; both callers test for that.
int EnchantBenchCanvas::FindAvailableSlotForElement(ElementType element) const
{
    return EnchantSystem::ChooseSlot(_selectedItem.get(), element);
}

void EnchantBenchCanvas::OnEnchantButtonClick()
{
    if (!_selectedItem || !_selectedElement) {
        Log::Warning("[EnchantBenchCanvas] 请先选择装备和元素");
        return;
    }
    // The slot is chosen anew at the press, since an earlier enchant may have filled the one that
    // was open.
    const int slot = FindAvailableSlotForElement(*_selectedElement);
    if (slot < 0) {
        PopMsgPanel::ShowMsg("没有可用的附魔槽位", MessageSeconds);
        return;
    }
    const EnchantResult result =
        EnchantSystem::Instance().TryEnchant(_selectedItem.get(), *_selectedElement, slot, Backpack(), Warehouse());
    if (result.success) {
        Log::Info("[EnchantBenchCanvas] {}", result.message);
        PopMsgPanel::ShowMsg(result.message, MessageSeconds);
        RefreshEquippedEnchantEffect(_selectedItem);
        RefreshViews();
    } else {
        Log::Warning("[EnchantBenchCanvas] 附魔失败: {}", result.message);
        PopMsgPanel::ShowMsg(result.message, MessageSeconds);
    }
    // Runs after failure as well as success. The element stays selected, so the player can go on
    // enchanting until the stones, money or slots run out and UpdateEnchantButtonState disables
    // the button.
    UpdateUI();
}

// Brings the hero's active bonuses in line with the item's changed points. It matters only for a
// worn piece with a character present; otherwise it logs and leaves, and a missing item or hero
// ends it silently.
void EnchantBenchCanvas::RefreshEquippedEnchantEffect(const std::shared_ptr<ItemInstance>& item)
{
    if (!item || !_currentHero)
        return;
    const std::shared_ptr<HeroInventory>& equipment = _currentHero->equipment;
    if (!equipment || equipment->GetSlotByItem(item.get()) == HeroSlotType::None) {
        Log::Info("[EnchantBenchCanvas] 物品未装备，跳过效果刷新: {}", item->DisplayName());
        return;
    }
    const Ref<Body> body = _currentHero->selfBody;
    const Ref<Character> character = body ? body->character() : nullptr;
    if (!character) {
        Log::Info("[EnchantBenchCanvas] 角色数据不可用，跳过效果刷新（Building场景正常）: {}", item->DisplayName());
        return;
    }
    // The old effects are removed before the new ones are applied, so that the bonuses do not add
    // up with each enchant. After a reforge the count is 0, so only the removal takes place.
    EnchantEffectHelper::RemoveEnchantEffects(item, character, body, _currentHero);
    if (item->enchantment && item->enchantment->totalEnchantCount > 0)
        EnchantEffectHelper::ApplyEnchantEffects(item, character, body, _currentHero);
    Log::Info("[EnchantBenchCanvas] 刷新附魔效果完成: {}", item->DisplayName());
}

// Asks before doing anything: the checks here spare the player a pointless dialog, and the reforge
// itself runs only in the confirm callback.
void EnchantBenchCanvas::OnReforgeButtonClick()
{
    if (!_selectedItem || !_selectedItem->enchantment)
        return;
    if (_selectedItem->enchantment->totalEnchantCount <= 0) {
        PopMsgPanel::ShowMsg("装备还没有附魔，无需重铸", MessageSeconds);
        return;
    }
    if (EnchantSystem::Instance().GetTotalSilverCoins(Backpack(), Warehouse()) < REFORGE_COST) {
        PopMsgPanel::ShowMsg(Format("银币不足，需要{0}银币", REFORGE_COST), MessageSeconds);
        return;
    }
    // The callback captures the item by shared pointer, so it reforges the piece the question was
    // asked about, even if the selection has changed or been cleared by then.
    ConfirmCanvas::Show("重铸确认", "重铸后保留附魔槽，但是附魔点数全部清零，不返还元素石材料，确定？",
                        {this,
                         [this, item = _selectedItem] {
                             const EnchantResult result = EnchantSystem::Instance().TryReforge(
                                 item.get(), Backpack(), Warehouse(), REFORGE_COST);
                             PopMsgPanel::ShowMsg(result.message, MessageSeconds);
                             if (result.success) {
                                 // A worn piece loses the bonuses of the points just cleared.
                                 RefreshEquippedEnchantEffect(item);
                                 RefreshViews();
                             }
                             UpdateUI();
                         }},
                        nullptr);
}

// False without an item or enchantment data, so GetNextEnchantCost is never reached through a null
// pointer. Enchanting is weighed against GetTotalMoney, whereas reforging is weighed against
// GetTotalSilverCoins.
bool EnchantBenchCanvas::CanAffordNextEnchant() const
{
    return _selectedItem && _selectedItem->enchantment &&
           EnchantSystem::Instance().GetTotalMoney(Backpack(), Warehouse()) >=
               _selectedItem->enchantment->GetNextEnchantCost();
}

// Redraws from the current state alone and changes no selection, so it can be called after any
// change. Each branch also writes the empty state, because the labels would otherwise keep the
// previous item's values.
void EnchantBenchCanvas::UpdateUI()
{
    const ItemInstance* item = _selectedItem.get();
    // An item may lack its data; name, description and icon then fall back to the empty state,
    // while the frame and the enchantment figures still follow the item.
    const bool hasData = item && item->data;
    if (selectedItemNameText) {
        if (hasData) {
            // The localization key is the item's name with a fixed suffix: an itemName of "Sword"
            // is looked up as "Sword_itemName".
            selectedItemNameText->SetText(LocalizationManager::Get(item->data->itemName + "_itemName", "Item"));
            selectedItemNameText->SetColor(BlueprintQualityHelper::GetQualityColor(item->quality));
        } else {
            selectedItemNameText->SetText("请选择传说/神话装备");
            selectedItemNameText->SetColor(NoItemColor);
        }
    }
    if (selectedItemDescText) {
        SetShown(selectedItemDescText, hasData);
        if (hasData)
            selectedItemDescText->SetText(GetItemDescription(item));
    }
    if (selectedItemIcon) {
        const bool hasIcon = hasData && item->data->icon;
        SetShown(selectedItemIcon, hasIcon);
        if (hasIcon)
            selectedItemIcon->SetSprite(item->data->icon);
    }
    if (selectedItemFrame) {
        SetShown(selectedItemFrame, item != nullptr);
        if (item)
            BlueprintQualityHelper::SetItemFrame(selectedItemFrame, item, false);
    }
    UpdateEnchantSlotTexts();
    SetText(currentMoneyText, Format("{0:N0}", EnchantSystem::Instance().GetTotalMoney(Backpack(), Warehouse())));
    if (item && item->enchantment) {
        SetText(costText, Format("{0:N0}", item->enchantment->GetNextEnchantCost()));
        if (costText)
            costText->SetColor(CanAffordNextEnchant() ? Color::white : ShortColor);
        // Shows the enchants still left, not those used, so the figure falls by one when the total
        // count rises by one.
        SetText(remainCountText, Format("{0}/12", EnchantmentData::MaxEnchants - item->enchantment->totalEnchantCount));
    } else {
        SetText(costText, "-");
        if (costText)
            costText->SetColor(Color::white);
        SetText(remainCountText, "-");
    }
    UpdateElementButtonCounts();
    UpdateHintText();
    UpdateEnchantButtonState();
    UpdateReforgePanel();
}

void EnchantBenchCanvas::UpdateEnchantSlotTexts()
{
    const std::array<OptionalRef<Label>, 3> texts{enchantSlot1Text, enchantSlot2Text, enchantSlot3Text};
    const EnchantmentData* enchantment = _selectedItem ? _selectedItem->enchantment.get() : nullptr;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i])
            continue;
        // A label is shown only if the item has a slot at its index: with two slots the third
        // label is hidden, and the slot vector is not read past its end.
        const bool shown = enchantment && i < enchantment->slots.size();
        SetShown(texts[i], shown);
        if (!shown)
            continue;
        texts[i]->SetText(enchantment->slots[i].GetLineText());
    }
}

void EnchantBenchCanvas::UpdateHintText()
{
    if (!enchantHintText)
        return;
    const EnchantmentData* enchantment = _selectedItem ? _selectedItem->enchantment.get() : nullptr;
    if (!enchantment) {
        enchantHintText->SetText("");
        SetShown(enchantHintText, false);
        return;
    }
    SetShown(enchantHintText, true);
    enchantHintText->SetText(GetHintText(*enchantment, _selectedElement));
}

// Sorts the element's properties by whether the item has an open slot for them. No element gives a
// prompt to choose one, at least one open property gives the green hint, and none gives the red
// one.
std::string EnchantBenchCanvas::GetHintText(const EnchantmentData& enchantment, std::optional<ElementType> element)
{
    if (!element)
        return "<color=#555555>请选择元素石</color>";
    std::vector<std::string> usable, unusable;
    for (EnchantPropertyType property : ElementPropertyMapping::GetPropertiesForElement(*element)) {
        // A slot must both carry the property and still accept points, so a property whose slots
        // are full counts as unusable, like one with no slot. If an element has two properties and
        // only the first has an open slot, the green hint names just the first.
        const bool open = std::ranges::any_of(enchantment.slots, [property](const EnchantSlot& slot) {
            return slot.propertyType == property && slot.CanEnchant();
        });
        (open ? usable : unusable).push_back(EnchantPropertyHelper::GetPropertyName(property));
    }
    return usable.empty() ? "<color=#FF0000>装备没有 [" + Joined(unusable) + "] 槽位</color>"
                          : "<color=#00FF00>使用" + ElementPropertyMapping::GetElementName(*element) + "元素附魔 [" +
                                Joined(usable) + "]</color>";
}

void EnchantBenchCanvas::UpdateEnchantButtonState()
{
    if (!enchantButton)
        return;
    const EnchantmentData* enchantment = _selectedItem ? _selectedItem->enchantment.get() : nullptr;
    // The order of the tests matters: the enchantment pointer and the optional element are checked
    // before the later terms dereference them. A slot, remaining enchants, enough money and at
    // least one stone are all required.
    enchantButton->SetInteractable(
        enchantment && _selectedElement && FindAvailableSlotForElement(*_selectedElement) >= 0 &&
        enchantment->CanEnchant() && CanAffordNextEnchant() &&
        EnchantSystem::Instance().GetStoneCount(Backpack(), Warehouse(), *_selectedElement) >= 1);
}

void EnchantBenchCanvas::UpdateReforgePanel()
{
    const int silver = EnchantSystem::Instance().GetTotalSilverCoins(Backpack(), Warehouse());
    SetText(reforgeMoneyText, Format("{0:N0}", silver));
    // The panel appears only once there are points to clear. The button inside depends on the
    // silver alone and is enabled when the sum exactly equals the cost.
    SetShown(reforgePanel,
             _selectedItem && _selectedItem->enchantment && _selectedItem->enchantment->totalEnchantCount > 0);
    SetText(reforgeCostText, ToText(REFORGE_COST));
    if (reforgeButton)
        reforgeButton->SetInteractable(silver >= REFORGE_COST);
}

// Counts stones in backpack and warehouse together, by the same call OnElementSelected uses to
// refuse an element, so a button showing 0 cannot be selected.
void EnchantBenchCanvas::UpdateElementButtonCounts()
{
    for (const Ref<EnchantElementButton>& button : _elementButtons)
        if (button)
            button->SetCount(EnchantSystem::Instance().GetStoneCount(Backpack(), Warehouse(), button->Element()));
}

// Needs the item's data and gives an empty text without it; the quality is passed along with the
// data because it belongs to the instance.
std::string EnchantBenchCanvas::GetItemDescription(const ItemInstance* item)
{
    if (!item || !item->data)
        return {};
    return ItemDescription::Describe(item->data, DescribeNumbers::AfterColon, item->quality,
                                     &ItemDescription::WholeOrOneDecimal);
}

void EnchantBenchCanvas::ShowTooltip(const std::shared_ptr<ItemInstance>& item, Ref<RectTransform> slotRect)
{
    if (!_itemTooltip)
        _itemTooltip = ItemTooltip::Create(GetNode());
    if (_itemTooltip)
        _itemTooltip->Show(item, slotRect);
}

void EnchantBenchCanvas::HideTooltip()
{
    if (_itemTooltip)
        _itemTooltip->Hide();
}

// Releases the views first, while the selection and buttons still exist, and lets the base class
// close last.
void EnchantBenchCanvas::Close(bool isManagerCommand)
{
    UnbindViews();
    if (_elementButtonPool)
        _elementButtonPool->DestroyAllGC();
    // The list has to be emptied along with the pool, or it would still refer to buttons the pool
    // has done away with.
    _elementButtons.clear();
    HideTooltip();
    _selectedItem = nullptr;
    _selectedElement.reset();
    BaseCanvas::Close(isManagerCommand);
}

} // namespace ringpath::game

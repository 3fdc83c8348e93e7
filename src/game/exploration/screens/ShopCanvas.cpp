/*
 * Runs both directions of trade in a shop screen: a click on an offer or on one of the player's
 * items sets the selection, the detail is filled from it, and the action buttons turn it into
 * TryBuy or TrySell. An offer index and a player item are never selected together, and _isBuyMode
 * tells the buttons which of the two to look at. TakePlayerContainers has to run before SwitchTab,
 * because the tab views, the coin count and both trades work on the containers it stores. Both
 * trades make their checks before they move anything, then refresh the coins and the views.
 */
#include "game/exploration/screens/ShopCanvas.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/base/BuildController.h"
#include "game/config/ItemData.h"
#include "game/config/LocalizationManager.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/screens/ShopItemSlot.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDescription.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/ItemSlotActions.h"
#include "game/items/screens/ItemTooltip.h"
#include "game/items/screens/PlayerItemViews.h"
#include "game/presentation/screens/PopMsgPanel.h"

namespace ringpath::game {

RINGPATH_REGISTER(ShopCanvas)

namespace {

constexpr Color SelectedTabColor{0.6f, 0.3f, 0.8f, 1};

// Unset references are skipped, so a shop whose layout lacks a part still works. A Node picks this
// overload; components such as images and buttons go to the template below, which switches the
// node they sit on.
void SetShown(const OptionalRef<Node>& node, bool shown)
{
    if (node)
        node->SetActive(shown);
}

template <class T>
void SetShown(const OptionalRef<T>& component, bool shown)
{
    if (component)
        component->GetNode()->SetActive(shown);
}

void SetText(const OptionalRef<Label>& label, std::string_view text)
{
    if (label)
        label->SetText(text);
}

/// A new stack of `count` units of the offer, as a purchase delivers it: at full durability.
std::shared_ptr<ItemInstance> Delivery(const ShopItemInfo& offer, int count)
{
    // Reads through offer.itemData, so callers must have checked it for null first.
    auto item = std::make_shared<ItemInstance>(offer.itemData, count, false, offer.quality);
    if (offer.itemData->maxDurability > 0)
        item->currentDurability = offer.itemData->maxDurability;
    return item;
}

/// Nothing changes; the player is told why.
void Refuse(std::string_view reason)
{
    Log::Info("{}", reason);
    PopMsgPanel::ShowMsg(std::string(reason), 2);
}

// Looks up the coin's item data by the same name that counting and paying use, so the coins paid
// out by a sale count as money afterwards. The result can be null, which TrySell tests.
Ref<ItemData> Currency()
{
    return PrefabManager::GetItemData(ShopCanvas::CoinName);
}

} // namespace

void ShopCanvas::OnCreate()
{
    BaseCanvas::OnCreate();
    // Adds a handler only where the button exists, so each button of the screen stays optional.
    const auto wire = [this](const OptionalRef<Button>& button, void (ShopCanvas::*action)()) {
        if (button)
            button->onClick.Add(this, action);
    };
    wire(actionButton, &ShopCanvas::OnActionButtonClicked);
    wire(actionAllButton, &ShopCanvas::OnActionAllButtonClicked);
    wire(backpackTabBtn, &ShopCanvas::OnBackpackTabClick);
    wire(warehouseTabBtn, &ShopCanvas::OnWarehouseTabClick);
    wire(equipmentTabBtn, &ShopCanvas::OnEquipmentTabClick);
    // Starts with no selection and the detail closed, whatever state the nodes were laid out in.
    HideDetail();
}

// The views are released on disable as well as on destroy, each time before the base class does
// its own part.
void ShopCanvas::OnDisable()
{
    UnbindViews();
    BaseCanvas::OnDisable();
}

void ShopCanvas::OnDestroy()
{
    UnbindViews();
    BaseCanvas::OnDestroy();
}

void ShopCanvas::TakePlayerContainers()
{
    GameContext& context = GameContent::Context();
    // Cleared first, so without a controller or a hero the shop holds null rather than the
    // containers of an earlier visit.
    _backpack = nullptr;
    _equipment = nullptr;
    if (context.playerCtrl && context.playerCtrl->hero) {
        _backpack = context.playerCtrl->hero->backpack;
        _equipment = context.playerCtrl->hero->equipment;
    }
    // The built warehouse comes first; the one kept in the context is used only when there is no
    // build controller or it has no storage to give.
    _warehouse = context.buildCtrl ? context.buildCtrl->GetWarehouseStorage() : nullptr;
    if (!_warehouse)
        _warehouse = context.warehouseStorage;
}

void ShopCanvas::SwitchTab(int tab)
{
    // Stored before the highlight is updated, which reads it. RemoveSold also uses it to decide
    // which container a sold item leaves.
    _currentTab = tab;
    Views().Show(tab, _backpack, _warehouse, _equipment,
                 {.onItemClicked = {this, &ShopCanvas::OnPlayerItemClicked},
                  .onShowTooltip = {this, &ShopCanvas::ShowTooltip},
                  .onHideTooltip = {this, &ShopCanvas::HideTooltip}});
    UpdateTabHighlight();
    // Drops the selection along with the detail. Otherwise an item chosen under one tab could be
    // sold while another tab is current, and RemoveSold would search the wrong container.
    HideDetail();
}

// Built anew from the screen's references on each call, so showing, refreshing and unbinding work
// on the same set of views.
PlayerItemViews ShopCanvas::Views() const
{
    return {.backpack = heroBackInventory,
            .warehouse = warehouseInventory,
            .warehouseParent = BoxInventoryParent,
            .equipment = heroEquipmentInventory};
}

void ShopCanvas::UnbindViews()
{
    Views().Unbind();
}

void ShopCanvas::RefreshViews()
{
    Views().Refresh();
}

void ShopCanvas::UpdateTabHighlight()
{
    // The order must match the tab numbers: 0 backpack, 1 warehouse, 2 equipment.
    const std::array<OptionalRef<Button>, 3> tabs{backpackTabBtn, warehouseTabBtn, equipmentTabBtn};
    for (int i = 0; i < 3; ++i)
        if (tabs[static_cast<std::size_t>(i)])
            SetTabSelected(tabs[static_cast<std::size_t>(i)], i == _currentTab);
}

void ShopCanvas::SetTabSelected(Ref<Button> tab, bool selected)
{
    tab->SetNormalColor(selected ? SelectedTabColor : Color::white);
}

// Rebuilds all rows from _shopItems. A row's number is its index in that list, and this index is
// what a click hands back.
void ShopCanvas::RefreshShopList()
{
    // Old rows go before the references are tested, so they disappear even when no new ones can be
    // made.
    if (shopPool)
        shopPool->DestroyAllGC();
    if (!shopItemContainer || !shopItemPrefab)
        return;
    // The pool is made on first use and kept, which is why other methods test shopPool before
    // walking the rows.
    if (!shopPool)
        shopPool =
            std::make_shared<framework::SelfGrowthPrefab<ShopItemSlot>>(Ref<ShopItemSlot>(shopItemPrefab), false);
    for (int i = 0; i < static_cast<int>(_shopItems->size()); ++i) {
        const Ref<ShopItemSlot> row = shopPool->GetNext(true);
        row->Setup((*_shopItems)[static_cast<std::size_t>(i)], i, {this, &ShopCanvas::OnShopItemClicked});
        // New rows know nothing of the selection, so it is applied again here. An empty
        // _selectedOffer equals no index.
        row->SetSelected(_isBuyMode && _selectedOffer == i);
    }
}

std::string ShopCanvas::FormatCoins(int coins) const
{
    return ToText(coins);
}

void ShopCanvas::UpdateCoinDisplay()
{
    SetText(coinText, FormatCoins(GetPlayerCoins()));
}

// Counts the same two containers that ConsumeCoins pays from, so the amount shown is the amount
// that can be spent.
int ShopCanvas::GetPlayerCoins() const
{
    return FormulaCostExtensions::CountCombined(CoinName, _backpack.get(), _warehouse.get());
}

bool ShopCanvas::ConsumeCoins(int amount)
{
    return FormulaCostExtensions::TryPayCombined(CoinName, amount, _backpack.get(), _warehouse.get());
}

bool ShopCanvas::CanAddToBackpack(const ShopItemInfo& offer, int count) const
{
    // Asks with a trial stack of the same quality, count and durability that TryBuy would deliver,
    // so the button and the purchase apply the same test. A count of 0 is refused, which also
    // keeps the buy-all button off when nothing is affordable.
    return _backpack && offer.itemData && count > 0 && _backpack->CanAddItem(Delivery(offer, count));
}

int ShopCanvas::CalculateSellPrice(const ItemInstance* item) const
{
    // The share comes from the concrete shop, so two shops can pay differently for the same item.
    return ItemSlotActions::SellPriceAt(item, SellShare());
}

float ShopCanvas::ShownDurabilityShare(const ShopItemInfo& /*offer*/) const
{
    // Full by default, in line with Delivery, which hands goods over at maximum durability.
    return 1;
}

std::string ShopCanvas::GetItemEffectDescription(Ref<ItemData> data, BlueprintQuality quality)
{
    if (!data)
        return {};
    // Quality is passed on for equipment only; other items get their modifier numbers without one.
    const bool isEquipment = data->itemType == ItemType::装备;
    return ItemDescription::FormatWithValues(
        LocalizationManager::Get(data->itemName + "_describe", "Item"),
        ItemDescription::ModifierValues(*data, DescribeNumbers::Every,
                                        isEquipment ? std::optional(quality) : std::nullopt));
}

// Returns the list's own element, not a copy, so TryBuy lowers the real stock through it. No
// index, a negative one or one past the end gives null: with three offers, 0 to 2 are valid, and
// the -1 that TryBuy uses for "nothing selected" is not.
ShopItemInfo* ShopCanvas::Offer(std::optional<int> offerIndex)
{
    if (!offerIndex || *offerIndex < 0 || *offerIndex >= static_cast<int>(_shopItems->size()))
        return nullptr;
    return &(*_shopItems)[static_cast<std::size_t>(*offerIndex)];
}

int ShopCanvas::AffordableCount(const ShopItemInfo& offer) const
{
    const int unit = offer.UnitPrice();
    // Whole units only, capped by the stock: 100 coins at 30 each pay for 3, and a stock of 2
    // would lower that to 2. A price of 0 skips the division and leaves the stock as the only
    // limit.
    return unit > 0 ? std::min(GetPlayerCoins() / unit, offer.stock) : offer.stock;
}

// Also called by TryBuy after a purchase, to select the same offer again and redraw its detail
// with the new stock and coins.
void ShopCanvas::OnShopItemClicked(int offerIndex)
{
    if (!Offer(offerIndex))
        return;
    _selectedOffer = offerIndex;
    _selectedPlayerItem = nullptr;
    _isBuyMode = true;
    if (shopPool)
        shopPool->Foreach([offerIndex](ShopItemSlot& row) { row.SetSelected(row.OfferIndex() == offerIndex); });
    ShowBuyDetail(offerIndex);
}

void ShopCanvas::OnPlayerItemClicked(const std::shared_ptr<ItemInstance>& item)
{
    if (!item)
        return;
    // Holding the instance itself keeps it alive while selected. The offer is cleared so that only
    // one side is ever chosen.
    _selectedPlayerItem = item;
    _selectedOffer.reset();
    _isBuyMode = false;
    if (shopPool)
        shopPool->Foreach([](ShopItemSlot& row) { row.SetSelected(false); });
    ShowSellDetail(item);
}

void ShopCanvas::ShowDurability(float current, float maximum)
{
    SetShown(durabilityBar, true);
    // Divides by the maximum, so callers pass one above 0, as both details check. 30 of 40 fills
    // the bar to 0.75.
    if (durabilityFill)
        durabilityFill->SetFillAmount(Clamp01(current / maximum));
    SetText(durabilityText, Format("{0:0}/{1:0}", current, maximum));
}

void ShopCanvas::ShowBuyDetail(int offerIndex)
{
    const ShopItemInfo* offer = Offer(offerIndex);
    if (!detailPanel || !offer || !offer->itemData)
        return;
    const ItemData& data = *offer->itemData;
    detailPanel->SetActive(true);
    if (detailIcon)
        detailIcon->SetSprite(data.icon);
    if (detailFrameImage)
        BlueprintQualityHelper::SetQualityFrame(detailFrameImage, offer->quality);
    SetShown(detailTitleImage, true);
    // Hidden first and shown again only for equipment with durability, so a bar left from the
    // previous item does not stay.
    SetShown(durabilityBar, false);
    if (data.itemType == ItemType::装备 && data.maxDurability > 0)
        ShowDurability(data.maxDurability * ShownDurabilityShare(*offer), data.maxDurability);
    if (detailName) {
        detailName->SetText(data.DisplayName());
        detailName->SetColor(BlueprintQualityHelper::GetQualityColor(offer->quality));
    }
    SetText(detailDescription, GetItemEffectDescription(offer->itemData, offer->quality));
    const int unit = offer->UnitPrice();
    SetText(detailPrice, Format("{0} 钱币", unit));
    SetText(detailCount, Format("库存: {0}", offer->stock));
    const int affordable = AffordableCount(*offer);
    // One unit needs the coins, the stock and the room together. TryBuy checks all three again
    // when pressed, so this only decides how the buttons look.
    const bool canBuyOne = GetPlayerCoins() >= unit && offer->stock > 0 && CanAddToBackpack(*offer, 1);
    SetText(actionButtonText, Format("购买({0})", unit));
    SetText(actionAllButtonText, Format("全部购买({0})", unit * affordable));
    if (actionButton)
        actionButton->SetInteractable(canBuyOne);
    // The whole affordable amount must fit. If 3 are affordable but the backpack has room for only
    // 1, the single purchase stays open and this button is off.
    if (actionAllButton)
        actionAllButton->SetInteractable(canBuyOne && CanAddToBackpack(*offer, affordable));
}

void ShopCanvas::ShowSellDetail(const std::shared_ptr<ItemInstance>& item)
{
    if (!detailPanel || !item || !item->data)
        return;
    const ItemData& data = *item->data;
    detailPanel->SetActive(true);
    if (detailIcon)
        detailIcon->SetSprite(data.icon);
    if (detailFrameImage)
        BlueprintQualityHelper::SetItemFrame(detailFrameImage, item.get(), false);
    SetShown(detailTitleImage, true);
    SetShown(durabilityBar, false);
    if (data.itemType == ItemType::装备 && data.maxDurability > 0)
        ShowDurability(item->currentDurability, data.maxDurability);
    if (detailName) {
        detailName->SetText(item->DisplayName());
        detailName->SetColor(item->QualityColor());
    }
    SetText(detailDescription, GetItemEffectDescription(item->data, item->quality));
    // The price for one unit; the second button shows it times the quantity, so 5 units at 12 read
    // 60.
    const int unit = CalculateSellPrice(item.get());
    SetText(detailPrice, Format("出售价格: {0} 钱币", unit));
    SetText(detailCount, Format("数量: {0}", item->quantity));
    SetText(actionButtonText, Format("出售({0})", unit));
    SetText(actionAllButtonText, Format("全部出售({0})", unit * item->quantity));
    // Both stay enabled even when the backpack may lack room for the coins; TrySell finds that out
    // and tells the player.
    if (actionButton)
        actionButton->SetInteractable(true);
    if (actionAllButton)
        actionAllButton->SetInteractable(true);
}

void ShopCanvas::HideDetail()
{
    SetShown(detailPanel, false);
    if (detailFrameImage)
        BlueprintQualityHelper::SetItemFrame(detailFrameImage, nullptr, false);
    SetShown(detailTitleImage, false);
    SetShown(durabilityBar, false);
    // _isBuyMode keeps its value, so the action buttons test the selection itself and do nothing
    // once it is empty.
    _selectedOffer.reset();
    _selectedPlayerItem = nullptr;
    if (shopPool)
        shopPool->Foreach([](ShopItemSlot& row) { row.SetSelected(false); });
}

void ShopCanvas::OnActionButtonClicked()
{
    if (_isBuyMode) {
        if (_selectedOffer)
            TryBuy(1);
    } else if (_selectedPlayerItem) {
        TrySell(1);
    }
}

void ShopCanvas::OnActionAllButtonClicked()
{
    if (_isBuyMode) {
        // Worked out again at the press from the current coins and stock, not taken from the
        // number on the button.
        if (const ShopItemInfo* offer = Offer(_selectedOffer))
            TryBuy(AffordableCount(*offer));
    } else if (_selectedPlayerItem) {
        TrySell(_selectedPlayerItem->quantity);
    }
}

// The checks run in the order stock, coins, room, and the first that fails is the reason shown.
// Stock, coins and backpack change only after all of them have passed.
void ShopCanvas::TryBuy(int count)
{
    const int offerIndex = _selectedOffer.value_or(-1);
    ShopItemInfo* offer = Offer(offerIndex);
    if (!offer || count <= 0 || !offer->itemData)
        return;
    // A request above the stock is cut down, not refused: 7 wanted with 5 in stock buys 5. Only an
    // empty stock ends in a refusal.
    count = std::min(count, offer->stock);
    if (count <= 0) {
        Refuse("库存不足");
        return;
    }
    const int total = count * offer->UnitPrice();
    if (GetPlayerCoins() < total) {
        Refuse("钱币不足");
        return;
    }
    const std::shared_ptr<ItemInstance> item = Delivery(*offer, count);
    // Tested before paying, so a full backpack costs the player nothing.
    if (!_backpack || !_backpack->CanAddItem(item)) {
        Refuse("背包已满");
        return;
    }
    // Free goods skip the payment. Otherwise a failed payment still stops here, before the stock
    // goes down or the item is handed over.
    if (total > 0 && !ConsumeCoins(total)) {
        Refuse("钱币不足");
        return;
    }
    offer->stock -= count;
    // The offer is read again below, so an override must leave it in place in the list.
    OnOfferBought(*offer);
    _backpack->AddItem(item);
    const std::string quality = offer->quality > BlueprintQuality::Normal
                                    ? "（" + BlueprintQualityHelper::GetQualityName(offer->quality) + "）"
                                    : std::string();
    Log::Info("购买成功: {0}{1} x{2}，花费 {3} 钱币", offer->itemData->itemName, quality, count, total);
    // With 5 in stock, buying 3 leaves 2 and the offer stays selected for another purchase; buying
    // all 5 leaves 0 and closes the detail.
    const bool soldOut = offer->stock <= 0;
    UpdateCoinDisplay();
    RefreshViews();
    RefreshShopList();
    if (soldOut) {
        HideDetail();
    } else {
        OnShopItemClicked(offerIndex);
    }
}

void ShopCanvas::TrySell(int count)
{
    // A copy of the shared pointer, so the item outlives its removal from the container and the
    // clearing of the selection.
    const std::shared_ptr<ItemInstance> item = _selectedPlayerItem;
    if (count <= 0 || !item || !item->data)
        return;
    const Ref<ItemData> coin = Currency();
    if (!coin)
        return;
    // Cut to what the stack still holds, so the pay never exceeds the goods: 8 asked from a stack
    // of 3 at 12 each pays 36.
    count = std::min(count, item->quantity);
    const int unit = CalculateSellPrice(item.get());
    const int total = count * unit;
    const auto coins = std::make_shared<ItemInstance>(coin, total, false, BlueprintQuality::Normal);
    // A whole stack sold from the backpack frees its own slot for the coins; nothing else does.
    const bool freesSlot = _currentTab == 0 && count >= item->quantity;
    // Room for the coins is settled before the item is taken away. The item is passed along only
    // when its slot will be free by then.
    if (!_backpack || !ItemSlotActions::WalletTakes(*_backpack, coins, freesSlot ? item : nullptr)) {
        Refuse(FullBackpackSaleMessage());
        return;
    }
    // Read before the removal, since both the warning and the success message need it afterwards.
    const std::string name = item->DisplayName();
    // Nothing is paid when the item could not be removed, for example because it is no longer in
    // the container of the current tab.
    if (!RemoveSold(item, count)) {
        Log::Warning("[{}] 移除物品失败: {}", GetNode()->Name(), name);
        return;
    }
    // Must follow the removal: in the case of a freed slot, the coins may fit only once the sold
    // stack is gone.
    _backpack->AddItem(coins);
    Log::Info("出售成功: {0} x{1}，获得 {2} 钱币", name, count, total);
    UpdateCoinDisplay();
    RefreshViews();
    // Closes after a partial sale too, so selling another unit takes a new click on the item.
    HideDetail();
}

bool ShopCanvas::RemoveSold(const std::shared_ptr<ItemInstance>& item, int count)
{
    if (_currentTab == 2) {
        if (!_equipment)
            return false;
        const HeroSlotType slot = _equipment->GetSlotByItem(item.get());
        // An item the equipment holds in no slot is removed like one from a plain container.
        if (slot == HeroSlotType::None)
            return _equipment->RemoveItemInstance(item, count);
        // Part of an equipped stack, such as arrows, stays in its slot.
        if (count < item->quantity) {
            // Changed directly on the stack, so the equipment has to be told. Selling 5 of 20
            // arrows leaves 15 in the slot.
            item->quantity -= count;
            _equipment->OnItemChanged(item);
            return true;
        }
        // The whole stack is sold: it leaves its slot, and an empty result from the equipment
        // counts as failure.
        return static_cast<bool>(_equipment->UnequipItem(slot));
    }
    // Tab 1 is the warehouse; tab 0 is the backpack. A container that is null makes the removal
    // fail and so stops the sale.
    const std::shared_ptr<Inventory>& source = _currentTab == 1 ? _warehouse : _backpack;
    return source && source->RemoveItemInstance(item, count);
}

void ShopCanvas::ShowTooltip(const std::shared_ptr<ItemInstance>& item, Ref<RectTransform> slotRect)
{
    // Created under this screen's node at the first hover and reused. If creation gives nothing,
    // the next hover tries again.
    if (!_itemTooltip)
        _itemTooltip = ItemTooltip::Create(GetNode());
    if (_itemTooltip)
        _itemTooltip->Show(item, slotRect);
}

void ShopCanvas::HideTooltip()
{
    if (_itemTooltip)
        _itemTooltip->Hide();
}

} // namespace ringpath::game

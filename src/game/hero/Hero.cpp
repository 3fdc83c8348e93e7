#include "game/hero/Hero.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/buffs/BuffID.h"
#include "game/combat/screens/MsgFloatCanvas.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/PlayerController.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/hub/GameContent.h"
#include "game/hub/GameContext.h"
#include "game/hub/ItemContent.h"
#include "game/items/HeroInventory.h"

#include <algorithm>
#include <limits>

namespace ringpath::game {

RINGPATH_REGISTER(Hero)

namespace {

constexpr float Unbounded = std::numeric_limits<float>::max();

/// The bar's indices count the entries of the saved backpack. An entry that the import dropped would shift every one
/// behind it onto the wrong stack, so each index is followed to the stack it named; one that named nothing is cleared.
QuickbarData FollowSavedStacks(const QuickbarData& saved, const InventoryData* savedBackpack, const Inventory& backpack)
{
    QuickbarData followed = saved;
    for (std::size_t slot = 0; slot < followed.itemIndices.size(); ++slot) {
        int& index = followed.itemIndices[slot];
        if (index < 0)
            continue;
        if (!savedBackpack || index >= static_cast<int>(savedBackpack->items.size())) {
            Log::Warning("[Hero] 快捷栏第{}格指向不存在的物品 {}，已清空", slot + 1, index);
            index = -1;
            continue;
        }
        const auto found = std::ranges::find(backpack.items, savedBackpack->items[static_cast<std::size_t>(index)]);
        index = found == backpack.items.end() ? -1 : static_cast<int>(found - backpack.items.begin());
    }
    return followed;
}

} // namespace

Hero::Hero() : autoSellSettings(std::make_shared<AutoSellSettings>()) {}

Hero::~Hero() = default;

Ref<Hero> Hero::SceneHero()
{
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    if (player && player->hero)
        return player->hero;
    // A scene without a player controller, such as a fixture, may still hold a hero.
    return World::Find<Hero>();
}

Ref<Hero> Hero::Init(Ref<Body> body)
{
    selfBody = body;
    backpack = std::make_shared<Inventory>("背包", DefaultBackpackMaxWeight, DefaultBackpackSlots);
    backpack->isPlayerInventory = true;
    equipment = MakeEquipment(Unbounded);
    quickbar = std::make_shared<Quickbar>(backpack);
    if (body) {
        body->SetFaceRight(true);
        body->ApplySceneScale();
    }
    WatchWeight();
    const bool restoresNow = !HasRestored();
    TryRestoreData();
    // A restore puts the talent on by itself; a new hero gets it here.
    if (!restoresNow || !HasRestored())
        ApplyCurrentTalent();
    return this;
}

std::shared_ptr<HeroInventory> Hero::MakeEquipment(float maxWeight)
{
    // Bound before anything is worn, so that every item put on reaches the body's stats.
    auto made = std::make_shared<HeroInventory>("装备栏", maxWeight, HeroInventory::DefaultSlotCount);
    made->BindOwner(selfBody ? selfBody->character() : Ref<Character>());
    made->BindHero(this);
    made->OnItemAdded.Add(this, &Hero::OnEquipmentItemAdded);
    made->OnItemRemoved.Add(this, &Hero::OnEquipmentItemRemoved);
    return made;
}

void Hero::WatchWeight()
{
    const auto check = [this](const ItemPtr&) { CheckOverweight(); };
    for (Inventory* inventory : {static_cast<Inventory*>(backpack.get()), static_cast<Inventory*>(equipment.get())}) {
        inventory->OnItemAdded.Add(this, check);
        inventory->OnItemRemoved.Add(this, check);
    }
    // A stack that grows or shrinks in place changes the weight as much as a new entry.
    backpack->OnItemChanged.Add(this, check);
}

void Hero::Unwatch()
{
    for (Inventory* inventory : {static_cast<Inventory*>(backpack.get()), static_cast<Inventory*>(equipment.get())}) {
        if (!inventory)
            continue;
        inventory->OnItemAdded.RemoveAll(this);
        inventory->OnItemRemoved.RemoveAll(this);
        inventory->OnItemChanged.RemoveAll(this);
    }
}

void Hero::ApplyCurrentTalent()
{
    if (WolfTalentSystem* talents = WolfTalentSystem::Instance())
        talents->ApplyCurrentTalent(this);
}

HeroSaveData Hero::OnCaptureData()
{
    HeroSaveData data;
    if (backpack)
        data.backpack = backpack->Export();
    if (equipment)
        data.equipment = equipment->Export();
    if (quickbar)
        data.quickbar = quickbar->Export();
    data.autoLoot = autoLoot;
    data.autoSellQuality = -1;
    if (autoSellSettings)
        data.autoSellSettingsData = autoSellSettings->Export();
    return data;
}

void Hero::OnApplyData(const HeroSaveData& data)
{
    // A part missing from the record restores as a fresh one.
    const InventoryData* savedBackpack = data.backpack ? &*data.backpack : nullptr;
    const InventoryData* savedEquipment = data.equipment ? &*data.equipment : nullptr;
    Unwatch();
    restoring = true;
    // What the old equipment installed goes with it; the restored items install theirs again below.
    if (equipment)
        for (const auto& [slot, worn] : equipment->GetAllEquippedItems())
            if (worn && worn->data)
                ReactToEquipment(worn, false);

    backpack = std::make_shared<Inventory>("背包", savedBackpack ? savedBackpack->maxWeight : DefaultBackpackMaxWeight,
                                           savedBackpack ? savedBackpack->maxSlots : DefaultBackpackSlots);
    backpack->Import(savedBackpack);
    backpack->isPlayerInventory = true;
    equipment = MakeEquipment(savedEquipment ? savedEquipment->maxWeight : Unbounded);
    // The talent's slots first: the import fills a talent-only slot only while it is open, and no closed slot.
    WolfTalentSystem* talents = WolfTalentSystem::Instance();
    if (talents) {
        talents->TryRestoreData();
        talents->ApplyTalentSlots(this);
    }
    equipment->Import(savedEquipment);
    // A worn item that found no open slot would vanish with the next save: it is carried instead.
    for (const ItemPtr& item : ItemList(equipment->items)) {
        if (equipment->GetSlotByItem(item.get()) != HeroSlotType::None)
            continue;
        Log::Warning("🎒 {} 没有可穿戴的槽位，放回背包", item->data->itemName);
        const int quantity = item->quantity;
        equipment->RemoveItemInstance(item, quantity);
        item->quantity = quantity;
        backpack->AddItem(item);
    }
    for (const auto& [slot, worn] : equipment->GetAllEquippedItems())
        if (worn && worn->data)
            ReactToEquipment(worn, true);
    quickbar = std::make_shared<Quickbar>(backpack);
    if (data.quickbar) {
        const QuickbarData followed = FollowSavedStacks(*data.quickbar, savedBackpack, *backpack);
        quickbar->Import(&followed);
    }
    RefreshBackpackCapacityWithTalent(0, 0, false);
    autoLoot = data.autoLoot;
    autoSellSettings = std::make_shared<AutoSellSettings>();
    if (data.autoSellSettingsData) {
        autoSellSettings->Import(&*data.autoSellSettingsData);
    } else if (data.autoSellQuality >= 0) {
        MigrateOldAutoSellQuality(data.autoSellQuality);
        Log::Info("🔄 自动售卖设置迁移：旧品质阈值 {} -> 新设置", data.autoSellQuality);
    }
    if (selfBody && selfBody->character()) {
        selfBody->character()->MaxHealth();
        Log::Info("💚 进入地图，回满血");
    }
    if (talents)
        talents->ApplyCurrentTalent(this);
    // Watched only now, so that the weight is judged once, with the talent's limit in place.
    restoring = false;
    WatchWeight();
    CheckOverweight();
}

void Hero::RefreshBackpackCapacity()
{
    RefreshBackpackCapacityWithTalent(0, 0, false);
}

void Hero::RefreshBackpackCapacityWithTalent(int talentSlots, float talentWeightPercent, bool updateTalentCache)
{
    if (!backpack || !equipment)
        return;
    if (updateTalentCache) {
        _talentBackpackSlots = talentSlots;
        _talentBackpackWeightPercent = talentWeightPercent;
    }
    const HeroLevelSystem* levels = HeroLevelSystem::Instance();
    const int levelSlots = levels ? levels->BonusBackpackSlots : 0;
    const int slots =
        std::max(1, DefaultBackpackSlots + levelSlots + equipment->bonusBackpackSlots() + _talentBackpackSlots);
    // The weight limit first: the new slot count redraws the backpack's labels, the weight among them.
    backpack->maxWeight = std::max(1.0f, (1 + _talentBackpackWeightPercent) *
                                             (DefaultBackpackMaxWeight + equipment->bonusBackpackWeight()));
    backpack->SetSlotCount(slots);
    equipment->maxWeight = Unbounded;
    Log::Info("🎒 刷新背包容量: 格子={}(基础{}+升级{}+装备{}+天赋{}), 背包重量={:.1f}kg(天赋{:.0f}%), 装备重量=无限",
              slots, DefaultBackpackSlots, levelSlots, equipment->bonusBackpackSlots(), _talentBackpackSlots,
              backpack->maxWeight, _talentBackpackWeightPercent * 100);
}

bool Hero::IsOverweight() const
{
    return (backpack && backpack->IsOverweight()) || (equipment && equipment->IsOverweight());
}

void Hero::CheckOverweight()
{
    if (!selfBody || restoring)
        return;
    const bool over = IsOverweight();
    const bool buffed = selfBody->HasBuff(BuffID::超重) != nullptr;
    if (over && !buffed) {
        selfBody->AddBuff(nullptr, BuffID::超重, 1, 0, 0, nullptr, true, true, 0);
        Log::Info("⚠️ 超重！攻击速度减半");
        // The tip belongs to expeditions, where a map controller walks the hero.
        if (!_hasShownOverweightTip && GameContent::Context().mapCtrl) {
            _hasShownOverweightTip = true;
            if (MsgFloatCanvas* floats = MsgFloatCanvas::singleton())
                floats->ShowText(selfBody, OverweightTip, Color::white, 2, 1.2f, MsgAnimType::Bigger);
        }
    } else if (!over && buffed) {
        selfBody->RemoveBuff(BuffID::超重);
        Log::Info("✅ 不再超重");
    }
}

int Hero::GetGatheringBonus(const std::string& itemName) const
{
    const auto found = gatheringBonuses.find(itemName);
    return found == gatheringBonuses.end() ? 0 : found->second;
}

void Hero::AddGatheringBonus(const std::string& itemName, int amount)
{
    const int total = gatheringBonuses[itemName] += amount;
    Log::Info("⛏️ 采集加成 {} +{} → {}", itemName, amount, total);
}

void Hero::RemoveGatheringBonus(const std::string& itemName, int amount)
{
    const auto found = gatheringBonuses.find(itemName);
    if (found == gatheringBonuses.end())
        return;
    found->second -= amount;
    if (found->second <= 0)
        gatheringBonuses.erase(found);
}

bool Hero::CanReceiveItem(const ItemPtr& item) const
{
    if (!item || !item->data)
        return false;
    if (item->data->itemType == ItemType::装备 && equipment && equipment->CanEquip(*item))
        return true;
    return backpack && backpack->CanAddItem(item);
}

bool Hero::ReceiveItem(const ItemPtr& item)
{
    if (!item || !item->data)
        return false;
    const int given = item->quantity;
    std::shared_ptr<Inventory> target;
    if (item->data->itemType == ItemType::装备 && equipment && equipment->TryEquip(item)) {
        Log::Info("🧰 自动穿戴 " + item->data->itemName);
        target = equipment;
    } else if (backpack && backpack->AddItem(item)) {
        target = backpack;
    } else {
        Log::Warning("🎒 背包空间不足，无法获得 " + item->data->itemName);
        return false;
    }
    GameContent::Run(GameContent::itemContent().TryRecordObtain, std::shared_ptr<Inventory>(), target, item, given);
    return true;
}

void Hero::MigrateOldAutoSellQuality(int threshold)
{
    if (!autoSellSettings)
        autoSellSettings = std::make_shared<AutoSellSettings>();
    for (const BlueprintQuality quality : EnumValues<BlueprintQuality>())
        if (quality != BlueprintQuality::Mythic && static_cast<int>(quality) <= threshold)
            autoSellSettings->SetQualityState(quality, AutoSellFilterState::Include);
    autoSellSettings->SetItemTypeState(ItemType::装备, AutoSellFilterState::Include);
}

} // namespace ringpath::game

/*
 * Spawns a tile's monsters, strengthens them for the current map, runs the battle and settles its
 * result. ApplyPreview stores the cell's plan and spawns through TryCreateBodies, which HeroEnter
 * calls again before it creates the battle. Victory and defeat come back through callbacks:
 * victory builds a loot inventory and ends in FinishLogic, defeat prepares two versions of the
 * hero's record and ends in DoEvacuate. The _spawned flag guards against spawning twice, while
 * _fighters pins the battle's bodies until the drops are collected.
 */
#include "game/exploration/camp/EnemyCamp.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/stats/AttributeSet.h"
#include "game/config/DataManager.h"
#include "game/config/MapConfig.h"
#include "game/config/PrefabManager.h"
#include "game/effects/EnemyEquipmentSystem.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/camp/screens/DefeatCanvas.h"
#include "game/exploration/drops/RareDropSystem.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/map/MapTile.h"
#include "game/exploration/preview/MapPreviewGenerator.h"
#include "game/exploration/preview/PreviewData.h"
#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/hero/ExploreExpManager.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/Quickbar.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/save/SaveManager.h"
#include "game/startup/Loading.h"

#include <algorithm>

namespace ringpath::game {
namespace {

constexpr int BossFloorInterval = 5;
constexpr const char* LootName = "战利品";
constexpr float LootMaxWeight = 5;
constexpr int LootSlots = 10;
constexpr std::array EndlessBosses = {"米咚咚", "卡咚咚", "苏咚咚", EnemyCamp::VillageChief};

Ref<MapController> Map()
{
    return GameContent::Context().mapCtrl;
}

// Gives null when there is no map controller or it has no config, so callers must test the pointer
// before reading from it.
const MapConfig* CurrentMap()
{
    const Ref<MapController> map = Map();
    return map && map->mapConfig ? map->mapConfig.Get() : nullptr;
}

Ref<Hero> SceneHero()
{
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    return player ? player->hero : nullptr;
}

/// The endless map's floor by laps walked, from 1.
int LapFloor()
{
    // A loop count of 0 gives floor 1 and a count of 4 gives floor 5. Without progress or a loop
    // the floor is also 1, so the result can be used in floor arithmetic without a null case.
    const Ref<GameProgress> progress = GameContent::Context().gameProgress;
    return progress && progress->loop ? progress->loop->loopCount() + 1 : 1;
}

std::string EnchantNote(const ItemInstance& item)
{
    return item.HasEnchantment() ? fmt::format(" [附魔×{}]", item.enchantment->totalEnchantCount) : std::string();
}

// Common path for the drops this code creates itself. Planned drops pass floor 0, as do boss drops
// outside the endless map. The result can be null, which AddToLoot tolerates but code that reads
// the item must check.
std::shared_ptr<ItemInstance> MakeDrop(const std::string& name, int quantity, BlueprintQuality quality, int floor)
{
    return GameContent::Run(GameContent::itemContent().CreateItem, CreateItemArgs{.itemName = name,
                                                                                  .quantity = quantity,
                                                                                  .需要搜刮 = true,
                                                                                  .quality = quality,
                                                                                  .isEnemyDrop = true,
                                                                                  .infiniteFloor = floor});
}

template <class List>
const std::string& PickUniform(const List& pool)
{
    // The pool must not be empty; the callers test this first. The returned reference points into
    // the pool, so the pool has to outlive it.
    return pool[static_cast<std::size_t>(Rng::Range(0, static_cast<int>(pool.size())))];
}

void AddBonus(CharacterData& data, PropertyType property, const std::string& source, float flat, float percent)
{
    // The flat part travels in x and the percent part in y. Percent is a fraction: 0.5 adds half,
    // and -0.6 takes away 60 percent.
    data.GetOrCreateAttribute(property).Add(source, Vector2(flat, percent));
}

// Scans the whole item table and keeps equipment rows whose unlockResource is one of the given
// slots. The collected ids also serve as item names: DropVillageChiefItem passes the chosen one to
// both the config lookup and MakeDrop.
std::vector<std::string> EquipmentIdsFor(std::initializer_list<std::string_view> slots)
{
    std::vector<std::string> ids;
    for (const auto& [id, row] : DataManager::ItemConfigData())
        if (row->category == "装备" && std::ranges::find(slots, row->unlockResource) != slots.end())
            ids.push_back(id);
    return ids;
}

} // namespace

RINGPATH_REGISTER(EnemyCamp)

bool AddToLoot(Inventory& loot, std::shared_ptr<ItemInstance> item)
{
    // MakeDrop results may come here unchecked, so a null item is ignored instead of ending the
    // loot fill.
    if (!item)
        return false;
    // Grows to one slot beyond those in use: with 10 slots used the container gets 11. The resize
    // has to come before AddItem.
    if (!loot.CanAddItem(item))
        loot.SetSlotCount(loot.UsedSlots() + 1);
    return loot.AddItem(item);
}

const std::vector<std::pair<std::string, BlueprintQuality>>& EnemyCamp::BossDropQuality()
{
    static const std::vector<std::pair<std::string, BlueprintQuality>> table{
        {"赤血灵鹿", BlueprintQuality::Fine},
        {"骷狼怪", BlueprintQuality::Epic},
        {VillageChief, BlueprintQuality::Legendary}};
    return table;
}

void EnemyCamp::ApplyPreview(const PreviewTileInfo& info)
{
    MapBlock::ApplyPreview(info);
    _bodyName = info.prefabName;
    // A planned amount of 0 or less still gives one monster.
    _bodyCount = std::max(info.spawnAmount, 1);
    _isBoss = info.isBoss;
    _drops = info.drops;
    // The plan's fields are all set by now. Clearing the flag last lets the call below spawn from
    // the new plan instead of returning early.
    _spawned = false;
    TryCreateBodies();
}

std::vector<std::pair<std::string, float>> EnemyCamp::ParseMonsterWeights(std::string_view text)
{
    std::vector<std::pair<std::string, float>> weights;
    for (const MixedMonsterPart& part : ParseMixedMonsterName(text))
        weights.emplace_back(part.name, part.weight);
    return weights;
}

// Draws a name with a chance proportional to its weight by walking the running total until it
// passes the roll. With weights A 1 and B 3, a roll of 0.5 picks A, while a roll of 1 picks B
// because the comparison is strict. An empty list gives an empty name, and a single entry is
// returned without using a random number.
std::string EnemyCamp::WeightedPickMonster(const std::vector<std::pair<std::string, float>>& weights)
{
    if (weights.empty())
        return {};
    if (weights.size() == 1)
        return weights.front().first;
    float total = 0;
    for (const auto& [name, weight] : weights)
        total += weight;
    const float roll = Rng::Range(0.0f, total);
    float running = 0;
    for (const auto& [name, weight] : weights) {
        running += weight;
        if (running > roll)
            return name;
    }
    // Catches a roll that no running total exceeds, such as one equal to the total or a list whose
    // weights are all zero.
    return weights.back().first;
}

void EnemyCamp::TryCreateBodies()
{
    // Without a tile the flag stays false, so a later call, such as the one in HeroEnter, can
    // still spawn.
    if (_spawned || !selfTile)
        return;
    bodyes.clear();
    const auto weights = ParseMonsterWeights(_bodyName.empty() ? std::string_view(FallbackBody) : _bodyName);
    const MapConfig* map = CurrentMap();
    const bool faceRight = GetEnemyFaceDirection();
    const Vector2Int coordinate = Coordinate();
    for (int i = 0; i < _bodyCount; ++i) {
        // Drawn anew for each monster, so a mixed camp can hold different kinds.
        const std::string name = WeightedPickMonster(weights);
        const Ref<Body> body =
            GameContent::Run(GameContent::bodyContent().CreateBody, CreateBodyArgs{.BodyName = name, .camp = 1});
        // A body that cannot be created is skipped and the rest still spawn, so bodyes may hold
        // fewer entries than _bodyCount.
        if (!body) {
            Log::Warning("[EnemyCamp] 跳过创建怪物: " + name);
            continue;
        }
        bodyes.push_back(body);
        body->isBoss = _isBoss;
        body->ApplySceneScale();
        ApplyMapEnemyBonuses(*body, map);
        body->SetFaceRight(faceRight);
        if (const Ref<MapController> controller = Map())
            controller->EnterMap(body, coordinate);
        if (_bodyCount > 1) {
            // Centres the row on the tile: three monsters get x offsets of -0.3, 0 and 0.3, two
            // get -0.15 and 0.15. The index counts skipped monsters too, so a failed one leaves a
            // gap.
            const float x = (static_cast<float>(i) - static_cast<float>(_bodyCount - 1) / 2) * BodySpacing;
            // The first monster stays level, odd indices go down by 0.1 and later even ones go up
            // by 0.1, which staggers the row.
            const float y = i == 0 ? 0.0f : (i % 2 == 1 ? -0.1f : 0.1f);
            // Added to the position the body already has, so it must come after EnterMap has been
            // called.
            body->GetNode()->SetPosition(body->GetNode()->Position() + Vector3(x, y, 0));
        }
    }
    _spawned = true;
}

// Finds the tile on the ring path and turns the monster by where the preceding tile lies. Without
// a map or a tile, or for a tile off the ring, it gives false, which means facing left.
bool EnemyCamp::GetEnemyFaceDirection() const
{
    const Ref<MapController> map = Map();
    if (!map || !selfTile)
        return false;
    const int size = map->pathSize();
    const std::vector<Vector2Int> path = Loop::GenerateRingPath(size, size, 1);
    const Vector2Int here = Coordinate();
    const auto found = std::ranges::find(path, here);
    if (found == path.end())
        return false;
    // The ring is closed, so the tile before the first one is the last.
    const Vector2Int prev = found == path.begin() ? path.back() : *(found - 1);
    // On a horizontal stretch the monster faces right when the preceding tile has the larger x. On
    // a vertical stretch there is no left or right to compare, so a preceding tile with the
    // smaller y means right.
    return prev.x == here.x ? prev.y < here.y : prev.x > here.x;
}

// Stacks bonuses in the body's attribute set, each under its own source name, and refills health
// at the end. The endless floor bonus, the config's stage bonuses, the endless boss scaling and
// the health multiplier are tested separately, so several can apply to one body.
void EnemyCamp::ApplyMapEnemyBonuses(Body& body, const MapConfig* map) const
{
    const Ref<Character> character = body.character();
    if (!character)
        return;
    CharacterData& data = character->data;
    const Ref<MapController> controller = Map();
    const int depth = controller ? controller->currentLoopDepth : 0;
    // Depth counts from 0 and floor from 1. GetStage takes the depth, while the boss test and the
    // floor formulas take the floor.
    const int floor = depth + 1;
    const bool endless = InfiniteMapSystem::IsInfiniteMap(map);
    const bool bossFloor = InfiniteMapSystem::IsBossFloor(floor, BossFloorInterval);
    bool refill = false;

    if (endless) {
        // Floor 7 without the boss extra gives 140 health and 7 attack and defense. Floor 10 as a
        // boss floor gives 400 health and 15 of each.
        const float health = static_cast<float>(floor * 20 + (bossFloor ? 200 : 0));
        const float attack = static_cast<float>(floor + (bossFloor ? 5 : 0));
        for (const auto [property, flat] : {std::pair{PropertyType::MaxHealth, health},
                                            {PropertyType::Attack, attack},
                                            {PropertyType::Defense, attack}})
            AddBonus(data, property, "InfiniteMapBonus", flat, 0);
        Log::Info("[EnemyCamp] 无限地图第{}层属性加成: HP+{}, ATK+{}, DEF+{}", floor, health, attack, attack);
        refill = true;
    }
    if (map) {
        const MapRegionStage stage = MapPreviewGenerator::GetStage(depth, map->maxDepth);
        for (const EnemyStatBonus& bonus : map->enemyStatBonuses) {
            const Vector2 value = bonus.GetBonus(stage);
            if (value.x == 0 && value.y == 0)
                continue;
            AddBonus(data, bonus.property, "MapBonus", value.x, value.y);
            // Only a change to maximum health calls for a refill; a map that raises nothing but
            // attack leaves current health alone.
            refill = refill || bonus.property == PropertyType::MaxHealth;
        }
    }
    const std::string& name = body.BodyName();
    if (endless && bossFloor && std::ranges::find(EndlessBosses, name) != EndlessBosses.end()) {
        const bool chief = name == VillageChief;
        const float scale = InfiniteMapSystem::CalculateBossScalePercent(floor) * (chief ? 0.6f : 1.0f);
        // The scale is a target share of health, so the bonus is its distance from 1. A scale of
        // 0.5 adds -0.5; for the village chief it first becomes 0.3 and adds -0.7. No refill flag
        // is needed here because the endless branch has already set it.
        AddBonus(data, PropertyType::MaxHealth, "BossScaleDebuff", 0, scale - 1);
        Log::Info("[EnemyCamp] {}第{}层血量缩放: {:.0f}% (基础30%+层×1%{})", name, floor, scale * 100,
                  chief ? "×0.6" : "");
    }
    if (map && map->enemyHpMultiplier > 1) {
        // A multiplier of 1.5 is stored as a bonus of 0.5. Values of 1 or less add nothing, so
        // this setting cannot weaken a monster.
        AddBonus(data, PropertyType::MaxHealth, "DimensionTowerHpMultiplier", 0, map->enemyHpMultiplier - 1);
        Log::Info("[EnemyCamp] 次元之塔血量倍率: {}x", map->enemyHpMultiplier);
        refill = true;
    }
    // Has to stay after the last bonus: an earlier refill would use a maximum that the boss scale
    // or the multiplier still changes.
    if (refill)
        data.SetHealth(data.MaxHealth());
}

Task EnemyCamp::HeroEnter(Ref<Hero> hero)
{
    co_await MapBlock::HeroEnter(hero);
    // Does nothing when the monsters already stand here, but brings them back after DespawnBodies,
    // so the battle gets its enemies.
    TryCreateBodies();
    battle = CreateBattle();
}

// Opens the hero's battle inventory, gathers both sides and hands the two outcome callbacks to the
// battle. UOnCreateBattle runs before the battle exists and MOnCreateBattle after it, so listeners
// of the two see different states.
Ref<BattleInstance> EnemyCamp::CreateBattle()
{
    BattleContent& battles = GameContent::battleContent();
    GameContent::Run(battles.UOnCreateBattle);
    const Ref<Hero> hero = SceneHero();
    if (hero)
        InventoryCanvas::OpenForBattle(this, hero);
    std::vector<Ref<Body>> team;
    // Allies join only while the tower system is active; otherwise the hero's camp list stays
    // empty.
    if (DimensionTowerSystem* tower = DimensionTowerSystem::Instance(); tower && tower->IsActive())
        team = tower->GetTeamBodies();
    // Bodies fall and go during the fight; the win road still reads every one of them.
    _fighters.assign(bodyes.begin(), bodyes.end());
    const Ref<BattleInstance> created =
        GameContent::Run(battles.CreateBattle,
                         BattleCreateArgs{.hero = hero,
                                          .heroCampBodies = std::move(team),
                                          .enemyCampBodies = bodyes,
                                          .playerWinCallback = {this, [this] { PlayerWinCallback(); }},
                                          .playerLoseCallback = {this, [this] { PlayerLoseCallback(); }}},
                         BattleType::独立速度自动战斗);
    GameContent::Run(battles.MOnCreateBattle);
    return created;
}

// Collects every reward into one fresh inventory before showing it. Each way out must lead to
// FinishLogic, because that is what marks the camp's logic as no longer running.
void EnemyCamp::PlayerWinCallback()
{
    const MapConfig* map = CurrentMap();
    const bool tower = map && map->isDimensionTower;
    auto loot = std::make_shared<Inventory>(LootName, LootMaxWeight, LootSlots);

    // This switch stops only the cell's planned drops; the monsters' worn equipment is collected
    // below in either case.
    if (map && map->disableDrops) {
        Log::Info("[EnemyCamp] 次元之塔模式：禁用普通掉落，保留装备掉落");
    } else {
        for (const std::shared_ptr<PreviewDropInfo>& drop : _drops)
            if (drop && drop->item && drop->finalAmount > 0)
                AddToLoot(*loot, MakeDrop(drop->item->itemName, drop->finalAmount, BlueprintQuality::Normal, 0));
    }
    for (const Pin<Body>& fighter : _fighters)
        for (std::shared_ptr<ItemInstance>& item : EnemyEquipmentSystem::CollectEquipmentDrops(fighter))
            AddToLoot(*loot, std::move(item));
    // The pins have done their work once equipment is collected, so the fallen bodies are released
    // here and not held while the loot screen is open.
    _fighters.clear();
    // Dimension tower maps get neither boss tables nor the rare roll. This flag is separate from
    // disableDrops, so a map may set one without the other.
    if (!tower) {
        TryDropTowerBossLegendaryItem(*loot);
        TryDropVillageChiefSpecialItems(*loot);
        TryRareQualityDrop(*loot);
    }

    // With nothing to show there is no screen whose closing could finish the logic, so it is
    // finished directly.
    if (loot->UsedSlots() == 0) {
        Log::Info("[EnemyCamp] 没有掉落物，跳过战利品界面");
        FinishLogic();
        return;
    }
    // The canvas arrives through a callback. Capturing loot by value shares ownership and keeps
    // the inventory alive after this method has returned.
    InventoryCanvas::GetSingleton({this, [this, loot](Ref<InventoryCanvas> canvas) {
                                       const Ref<Hero> hero = SceneHero();
                                       // The hero is looked up again since the callback may run
                                       // later. Without a hero or a canvas the loot is not shown,
                                       // but the logic still ends.
                                       if (!canvas || !hero) {
                                           FinishLogic();
                                           return;
                                       }
                                       canvas->Open(CanvasType::FullPanel, false);
                                       canvas->ShowInventory({.leftInventory = loot,
                                                              .backpack = hero->backpack,
                                                              .equipment = hero->equipment,
                                                              .quickbar = hero->quickbar,
                                                              .isLootMode = true});
                                       canvas->closeOnceCallback = {this, [this] { FinishLogic(); }};
                                   }});
}

void EnemyCamp::TryDropTowerBossLegendaryItem(Inventory& loot)
{
    if (!_isBoss)
        return;
    const auto& table = BossDropQuality();
    // Compares the whole planned name with the table, so a boss missing from it gets no extra
    // piece.
    const auto entry = std::ranges::find(table, _bodyName, &std::pair<std::string, BlueprintQuality>::first);
    if (entry == table.end())
        return;
    BlueprintQuality quality = entry->second;
    const bool endless = InfiniteMapSystem::IsInfiniteMap(CurrentMap());
    const int floor = endless ? LapFloor() : 0;
    // On endless floors 1 to 39 the chief's table quality is replaced by a roll: below 0.2 gives
    // Legendary, anything else Outstanding. From floor 40, and outside the endless map, the table
    // value stands.
    if (_bodyName == VillageChief && endless && floor >= 1 && floor <= 39)
        quality = Rng::Value() < 0.2f ? BlueprintQuality::Legendary : BlueprintQuality::Outstanding;
    const std::vector<std::string> pool = RareDropSystem::GetEligibleDropItems();
    if (pool.empty()) {
        Log::Warning("[EnemyCamp] Boss " + _bodyName + " 没有可掉落的装备");
        return;
    }
    const std::string& name = PickUniform(pool);
    const std::shared_ptr<ItemInstance> item = MakeDrop(name, 1, quality, floor);
    if (!item)
        return;
    AddToLoot(loot, item);
    Log::Info("[EnemyCamp] Boss {} 掉落{}装备: {}{}", _bodyName, BlueprintQualityHelper::GetQualityName(quality), name,
              EnchantNote(*item));
}

// Gives the chief's ring and rune drops, in the endless map only and on top of the boss table's
// piece. These drops do not depend on _isBoss, only on the name.
void EnemyCamp::TryDropVillageChiefSpecialItems(Inventory& loot)
{
    if (_bodyName != VillageChief || !InfiniteMapSystem::IsInfiniteMap(CurrentMap()))
        return;
    const int floor = LapFloor();
    const std::vector<std::string> rings = GetAllDroppableRings();
    const std::vector<std::string> runes = GetAllDroppableRunes();
    // From floor 60 both kinds drop, one item each. Below that a single item drops, with an even
    // chance between the kinds; if one pool is empty the other is used without a roll.
    if (floor >= 60) {
        if (!rings.empty())
            DropVillageChiefItem(loot, rings, "戒指", floor);
        if (!runes.empty())
            DropVillageChiefItem(loot, runes, "符文", floor);
        return;
    }
    if (!rings.empty() && !runes.empty()) {
        if (Rng::Value() < 0.5f)
            DropVillageChiefItem(loot, rings, "戒指", floor);
        else
            DropVillageChiefItem(loot, runes, "符文", floor);
    } else if (!rings.empty()) {
        DropVillageChiefItem(loot, rings, "戒指", floor);
    } else if (!runes.empty()) {
        DropVillageChiefItem(loot, runes, "符文", floor);
    }
}

void EnemyCamp::DropVillageChiefItem(Inventory& loot, const std::vector<std::string>& pool, std::string_view itemType,
                                     int floor)
{
    const std::string& name = PickUniform(pool);
    const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), name);
    // Every twenty whole floors raise the starting quality by one, up to 6. A row with default
    // quality 2 starts at 4 on floor 45, since 45 / 20 is 2; an item without a row also counts as
    // 2.
    const int base = std::min((row ? row->defaultQuality : 2) + floor / 20, 6);
    const BlueprintQuality quality = RollVillageChiefItemQuality(static_cast<BlueprintQuality>(base), floor);
    const std::shared_ptr<ItemInstance> item = MakeDrop(name, 1, quality, floor);
    if (!item)
        return;
    AddToLoot(loot, item);
    // Counts only the steps won by the roll. The floor's own share is already in base and is
    // logged separately.
    const int gained = static_cast<int>(quality) - base;
    Log::Info("[EnemyCamp] 石溪村长第{}层掉落{}: {} {}{}{}{}", floor, itemType,
              BlueprintQualityHelper::GetQualityName(quality), name,
              gained > 0 ? fmt::format(" (↑{}级!)", gained) : std::string(),
              floor >= 20 ? fmt::format(" [层数加成+{}]", floor / 20) : std::string(), EnchantNote(*item));
}

// Makes one roll against cumulative chances, largest upgrade first. On floor 20 the multiplier is
// 1.5 and the limits are 0.075, 0.225, 0.525 and 0.975, so a roll of 0.3 gives two levels. From
// floor 40 the limits are 0.1, 0.3, 0.7 and 1.3, so a roll below 1 always gains at least one level
// before the cap.
BlueprintQuality EnemyCamp::RollVillageChiefItemQuality(BlueprintQuality base, int floor)
{
    // Half a step more for every twenty whole floors.
    const int twenties = floor / 20;
    // The multiplier stops growing at 4, which is reached on floor 120.
    const float multiplier = std::min(1 + 0.5f * static_cast<float>(twenties), 4.0f);
    const float roll = Rng::Value();
    float sum = 0;
    for (const auto [levels, chance] : QualityUpgradeChances) {
        sum += multiplier * chance;
        // The cap keeps the cast within the highest quality used here: base 5 with three levels
        // won still gives 6.
        if (sum > roll)
            return static_cast<BlueprintQuality>(std::min(static_cast<int>(base) + levels, 6));
    }
    return base;
}

void EnemyCamp::TryRareQualityDrop(Inventory& loot)
{
    // Without the rare drop system this roll is simply left out and the rest of the loot is
    // unaffected.
    if (RareDropSystem* rare = RareDropSystem::Instance())
        rare->TryRareDrop(loot, RareDropSystem::GetEligibleDropItems(), "怪物掉落");
}

std::vector<std::string> EnemyCamp::GetAllDroppableRings()
{
    return EquipmentIdsFor({"Ring"});
}

std::vector<std::string> EnemyCamp::GetAllDroppableRunes()
{
    return EquipmentIdsFor({"Rune1", "Rune2"});
}

std::vector<std::string> EnemyCamp::GetEligibleDropItems()
{
    return RareDropSystem::GetEligibleDropItems();
}

// Decides what the defeat screen lists as lost. CreateClearedEquipment names the same slots in its
// own list, so a change here must be made there too, or the screen and the saved record will
// disagree.
bool EnemyCamp::IsSlotKeptOnDeath(HeroSlotType slot)
{
    return slot == HeroSlotType::Ring || slot == HeroSlotType::Rune1 || slot == HeroSlotType::Rune2;
}

std::string EnemyCamp::GetSlotDisplayName(HeroSlotType slot)
{
    using enum HeroSlotType;
    switch (slot) {
    case LeftHand: return "左手";
    case RightHand: return "右手";
    case Head: return "头部";
    case Body: return "身体";
    case Legs: return "腿部";
    case Gloves: return "手套";
    case Backpack: return "背包";
    case Ammo: return "弹药";
    case Rune1: return "符文1";
    case Rune2: return "符文2";
    // Slots without a label of their own show their enum name.
    default: return EnumName(slot);
    }
}

// Builds the defeat screen's rows from the backpack first and then from worn items in slots that
// are not kept. Quantity and quality are copied into each row. Stacks without item data are left
// out, and a missing backpack or equipment adds no rows.
std::vector<LostItemInfo> EnemyCamp::CollectLostItems(const Hero& hero)
{
    std::vector<LostItemInfo> lost;
    if (hero.backpack)
        for (const std::shared_ptr<ItemInstance>& stack : hero.backpack->items)
            if (stack && stack->data)
                lost.push_back({.itemData = stack->data, .quantity = stack->quantity, .quality = stack->quality});
    if (hero.equipment)
        for (const HeroSlotType slot : hero.equipment->GetAllEnabledSlots())
            if (const std::shared_ptr<ItemInstance> worn = hero.equipment->GetEquippedItem(slot);
                worn && worn->data && !IsSlotKeptOnDeath(slot))
                lost.push_back({.itemData = worn->data,
                                .quantity = worn->quantity,
                                .quality = worn->quality,
                                .isEquipped = true,
                                .slotName = GetSlotDisplayName(slot)});
    return lost;
}

InventoryData EnemyCamp::CreateClearedBackpack(const Inventory& backpack)
{
    // Name, weight limit and slot count carry over, so the hero keeps the same capacity with
    // nothing in it.
    return {backpack.inventoryName, backpack.maxWeight, backpack.maxSlots, {}};
}

InventoryData EnemyCamp::CreateClearedEquipment(const HeroInventory& equipment)
{
    InventoryData data{equipment.inventoryName, equipment.maxWeight, equipment.maxSlots, {}};
    for (const HeroSlotType slot : {HeroSlotType::Ring, HeroSlotType::Rune1, HeroSlotType::Rune2})
        if (const std::shared_ptr<ItemInstance> kept = equipment.GetEquippedItem(slot))
            data.items.push_back(kept);
    return data;
}

void EnemyCamp::ClearLostEquipment(Hero& hero)
{
    if (!hero.equipment)
        return;
    for (const auto& [slot, worn] : hero.equipment->GetAllEquippedItems())
        if (worn && !IsSlotKeptOnDeath(slot))
            hero.equipment->UnequipItem(slot);
}

// Prepares the full and the reduced record before the defeat screen opens, so either choice only
// has to pick one. Both choices clear the pending experience and then evacuate.
void EnemyCamp::PlayerLoseCallback()
{
    _fighters.clear();
    const Ref<Hero> hero = SceneHero();
    // With no hero there is nothing to list or save, so the screen is skipped and the expedition
    // ends at once.
    if (!hero) {
        if (ExploreExpManager* exp = ExploreExpManager::Instance())
            exp->ClearPendingExp();
        DoEvacuate();
        return;
    }
    std::vector<LostItemInfo> lost = CollectLostItems(*hero);

    // The full record, exported while the hero still has everything. Parts the hero lacks keep
    // their default values.
    HeroSaveData kept;
    if (hero->backpack)
        kept.backpack = hero->backpack->Export();
    if (hero->equipment)
        kept.equipment = hero->equipment->Export();
    if (hero->quickbar)
        kept.quickbar = hero->quickbar->Export();
    kept.autoLoot = hero->autoLoot;
    kept.autoSellQuality = -1;
    if (hero->autoSellSettings)
        kept.autoSellSettingsData = hero->autoSellSettings->Export();

    // The reduced record takes its loot settings from the full one, so accepting the defeat costs
    // items but not preferences.
    HeroSaveData cleared;
    if (hero->backpack)
        cleared.backpack = CreateClearedBackpack(*hero->backpack);
    if (hero->equipment)
        cleared.equipment = CreateClearedEquipment(*hero->equipment);
    // Nothing is left for the bar to point at.
    cleared.quickbar = QuickbarData{.itemIndices = std::vector<int>(Quickbar::SLOT_COUNT, -1)};
    cleared.autoLoot = kept.autoLoot;
    cleared.autoSellQuality = -1;
    cleared.autoSellSettingsData = kept.autoSellSettingsData;

    // From here the record chosen on the defeat screen is the hero's saved state: the fallen hero's own module is
    // neither captured by the snapshot nor hands its state over when its body goes.
    const Ref<SaveManager> saves = SaveManager::Instance();
    // The full record is written first, so the ad choice needs no further write and only the
    // accepting choice replaces it.
    saves->UpdatePendingData(hero->ModuleID(), SavedRecord::Of(kept));
    if (saves->IsRegistered(*hero))
        saves->UnregisterModule(*hero);

    const Ref<EnemyCamp> self = this;
    DefeatCanvas::Show(std::move(lost),
                       {this,
                        [self] {
                            Log::Info("广告观看成功，无损撤离（不获得经验）");
                            if (ExploreExpManager* exp = ExploreExpManager::Instance())
                                exp->ClearPendingExp();
                            self->DoEvacuate();
                        }},
                       {this, [self, cleared] {
                            Log::Info("玩家死亡，已清空背包和部分装备（保留符文和戒指）。");
                            // Replaces the full record stored above, which works because both
                            // writes address the hero's module; this key has to equal the hero's
                            // ModuleID. It must happen before DoEvacuate, whose fallback path
                            // saves a snapshot.
                            SaveManager::Instance()->UpdatePendingData("Hero", SavedRecord::Of(cleared));
                            if (ExploreExpManager* exp = ExploreExpManager::Instance())
                                exp->ClearPendingExp();
                            self->DoEvacuate();
                        }});
}

// Leaves the expedition through GameProgress when there is one. Otherwise it saves a snapshot
// itself and loads the scene from the save's callback, so that loading does not start ahead of the
// save.
void EnemyCamp::DoEvacuate()
{
    if (const Ref<GameProgress> progress = GameContent::Context().gameProgress) {
        progress->Evacuate();
        return;
    }
    Log::Warning("[EnemyCamp] gameProgress 为 null，直接加载 Building 场景");
    SaveManager::Instance()->SaveSnapshotAsync([] { Loading::LoadScene("Building"); });
}

void EnemyCamp::DespawnBodies()
{
    const Ref<MapController> map = Map();
    for (const Ref<Body>& body : bodyes) {
        if (!body)
            continue;
        // The body leaves the map before its node is destroyed, so the controller is still handed
        // a live body.
        if (map)
            map->ExitMap(body);
        body->GetNode()->Destroy();
    }
    bodyes.clear();
    _fighters.clear();
    // Reset together with the lists; otherwise TryCreateBodies would return early and the camp
    // would stay empty.
    _spawned = false;
}

void EnemyCamp::ShiftBodies(Vector3 moveDirection)
{
    // Compares the squared length, so moves shorter than about 0.03 are ignored.
    if (glm::dot(moveDirection, moveDirection) < 0.001f)
        return;
    const float length = glm::length(moveDirection);
    // Normalised, so the step back has the same size however far the hero moved.
    const Vector3 direction = length > 0.00001f ? moveDirection / length : Vector3(0);
    for (const Ref<Body>& body : bodyes) {
        if (!body)
            continue;
        const Ref<Node> node = body->GetNode();
        const Vector3 start = node->Position();
        // Stops a running tween first, so that two of them do not pull the same node to different
        // places.
        Tweens::Kill(node);
        // Overshoots to 0.30 and settles at 0.25 from the position read above. The offset is not
        // undone here, so a second push starts from wherever the body then stands.
        Sequence(node)
            .Append(Tweens::Move(node, start + direction * 0.30f, 0.09f).SetEase(Ease::OutQuad))
            .Append(Tweens::Move(node, start + direction * 0.25f, 0.12f).SetEase(Ease::OutElastic, 0.6f));
    }
}

void EnemyCamp::OnDestroy()
{
    // Releases the pinned bodies even when the camp goes away in the middle of a battle and
    // neither outcome callback has run.
    _fighters.clear();
    MapBlock::OnDestroy();
}

} // namespace ringpath::game

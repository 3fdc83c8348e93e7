/*
 * Dresses enemies at creation and turns what they wear into loot when they fall.
 * `TryGenerateEquipment` reads where the fight takes place, rolls whether, how many and how good,
 * and passes each chosen piece to `ApplyEquipmentToEnemy`, which adds its stats and then tries an
 * enchantment. The finished record goes into `body->equippedItems`, the one list that
 * `CollectEquipmentDrops` later reads, so whatever should survive into the loot must be on the
 * record before it is stored. The expedition's state is read afresh through `CurrentContext` at
 * each stage instead of being handed along. Stat changes are added under string keys built from
 * the item, slot, property or piece count.
 */
#include "game/effects/EnemyEquipmentSystem.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/stats/AttributeSet.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/preview/MapPreviewGenerator.h"
#include "game/hub/GameContent.h"
#include "game/hub/ItemContent.h"
#include "game/items/ItemInstance.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <algorithm>

namespace ringpath::game {
namespace {

constexpr std::string_view TutorialBattle = "tutorial_7_battle";
/// The stone creek's chief: the tower's named boss, known before the camp marks its bosses.
constexpr std::string_view TowerChief = "石溪村长";
constexpr int EnchantFromFloor = 80;
// Indexed by count minus one, so the array's length also sets the largest count that can carry a
// weight.
constexpr float CountWeights[] = {60, 30, 10};

/// Where the enemy is met: every part falls back when the expedition lacks it.
struct Context {
    // Borrowed from the map controller's config and null when there is none; the context is built
    // for one call and should not be kept.
    const MapConfig* map = nullptr;
    std::string mapName;
    // Laps counted from 0; the callers add 1 wherever they need a floor number.
    int depth = 0;
    MapRegionStage stage = MapRegionStage::Entrance;
    bool tower = false;
    bool endless = false;
    // Tells a real first lap from a missing loop, since `depth` is 0 in both cases.
    bool hasLoop = false;
};

// Takes a new snapshot on each call, so a context read when drops are collected can differ from
// the one the enemy was dressed under.
Context CurrentContext()
{
    Context context;
    const Ref<MapController> mapCtrl = GameContent::Context().mapCtrl;
    if (mapCtrl && mapCtrl->mapConfig)
        context.map = mapCtrl->mapConfig.Get();
    const Ref<GameProgress> progress = GameContent::Context().gameProgress;
    if (progress && progress->loop) {
        context.depth = progress->loop->loopCount();
        context.hasLoop = true;
    }
    // Without a map the maximum depth goes in as 0, and the stage is whatever the generator makes
    // of that.
    context.stage = MapPreviewGenerator::GetStage(context.depth, context.map ? context.map->maxDepth : 0);
    if (context.map) {
        context.mapName = context.map->mapName;
        context.tower = context.map->isDimensionTower;
        context.endless = InfiniteMapSystem::IsInfiniteMap(context.map);
    }
    return context;
}

/// The tutorial's battle: until its step is done, or on the first lap's entrance without the tutorial system.
bool IsTutorialBattle(const Context& context, bool logged)
{
    // When the tutorial system exists its answer is final, wherever the fight is; depth and stage
    // are consulted only without it.
    if (const TutorialSystem* tutorial = TutorialSystem::Instance()) {
        const bool done = tutorial->IsCompleted(TutorialBattle);
        if (logged)
            Log::Info(Format("[EnemyEquipmentSystem] TutorialSystem可用: tutorial_7_battle已完成={0}, "
                             "isTutorialBattle={1}",
                             done, !done));
        return !done;
    }
    const bool tutorial = context.depth == 0 && context.stage == MapRegionStage::Entrance;
    if (logged)
        Log::Info(Format("[EnemyEquipmentSystem] TutorialSystem不可用: 使用备用判断 loopDepth={0}, stage={1}, "
                         "isTutorialBattle={2}",
                         context.depth, context.stage, tutorial));
    return tutorial;
}

/// Attack, defence and maximum health, for the before-and-after lines of the log.
struct StatsSeen {
    float attack, defense, maxHealth;
};

// Copies the three values out, so a result taken before a change stays as it was while the live
// data moves on.
StatsSeen Take(const CharacterData& data)
{
    return {data.Get(PropertyType::Attack), data.Get(PropertyType::Defense), data.Get(PropertyType::MaxHealth)};
}

std::string Compare(const StatsSeen& before, const StatsSeen& after)
{
    return Format("  Attack: {0} → {1}\n  Defense: {2} → {3}\n  MaxHealth: {4} → {5}", before.attack, after.attack,
                  before.defense, after.defense, before.maxHealth, after.maxHealth);
}

// Null when either the body or its character is missing, so a non-null result also proves that
// `body->character()` can be followed. The pointer goes into the character's own data and is not
// owned by the caller.
CharacterData* DataOf(const Ref<Body>& body)
{
    if (!body)
        return nullptr;
    const Ref<Character> character = body->character();
    return character ? &character->data : nullptr;
}

// Called after maximum health has been raised, so that the enemy enters the fight with full health
// instead of lacking the added part.
void FillHealth(CharacterData& data)
{
    data.SetHealth(data.MaxHealth());
}

} // namespace

float EnemyEquipmentSystem::GetEquipChanceByStage(MapRegionStage stage)
{
    switch (stage) {
    case MapRegionStage::Shallow: return 0.35f;
    case MapRegionStage::Center: return 0.5f;
    case MapRegionStage::Deep: return 0.7f;
    // Takes in the entrance and any stage not named above.
    default: return 0.15f;
    }
}

float EnemyEquipmentSystem::GetInfiniteMapEquipChance(int floor)
{
    return InfiniteMapSystem::GetEquipmentConfig(floor).chance;
}

std::pair<int, int> EnemyEquipmentSystem::GetInfiniteMapEquipCountRange(int floor)
{
    const InfiniteMapSystem::EquipmentConfig config = InfiniteMapSystem::GetEquipmentConfig(floor);
    return {config.minCount, config.maxCount};
}

int EnemyEquipmentSystem::GetChapterByMap(std::string_view mapName)
{
    // Matches by substring, so a longer name that contains the map's name counts too. The empty
    // name is what a context without a map carries, which gives such a fight the first chapter's
    // ranges.
    if (mapName.empty() || mapName.find("云杉原野") != std::string_view::npos)
        return 1;
    return mapName.find("石溪村外围") != std::string_view::npos ? 2 : 3;
}

std::pair<int, int> EnemyEquipmentSystem::GetEquipCountRange(std::string_view mapName, MapRegionStage)
{
    switch (GetChapterByMap(mapName)) {
    case 1: return {1, 1};
    case 2: return {1, 2};
    default: return {1, 3};
    }
}

std::pair<BlueprintQuality, BlueprintQuality> EnemyEquipmentSystem::GetQualityRangeByMap(std::string_view mapName)
{
    switch (GetChapterByMap(mapName)) {
    case 1: return {BlueprintQuality::Normal, BlueprintQuality::Fine};
    case 2: return {BlueprintQuality::Excellent, BlueprintQuality::Epic};
    default: return {BlueprintQuality::Normal, BlueprintQuality::Legendary};
    }
}

// Picks by cumulative weight over the counts in the range. For 1 to 2 the total is 90: a random
// value of 0.7 gives a roll of 63, which passes the 60 of one piece and falls below 90, so two are
// worn. Equal or reversed bounds return `min` without drawing a number.
int EnemyEquipmentSystem::RollEquipmentCount(int min, int max)
{
    if (min >= max)
        return min;
    // Keeps `CountWeights[count - 1]` inside the array when a range reaches below 1 or above 3.
    const auto weighted = [](int count) { return count >= 1 && count <= std::ssize(CountWeights); };
    float total = 0;
    for (int count = min; count <= max; ++count)
        if (weighted(count))
            total += CountWeights[count - 1];
    const float roll = Rng::Value() * total;
    float running = 0;
    for (int count = min; count <= max; ++count) {
        if (!weighted(count))
            continue;
        running += CountWeights[count - 1];
        if (roll < running)
            return count;
    }
    // Reached when no count in the range has a weight: 4 to 6 has a total of 0, so the answer is
    // 4.
    return min;
}

// Starts from the formula table, so equipment without a formula never gets into the pool; the item
// data then decides by type and slot.
std::vector<std::string> EnemyEquipmentSystem::GetEligibleEquipment()
{
    std::vector<std::string> pool;
    for (const auto& [id, formula] : DataManager::WeaponFormulaConfigData()) {
        // Empty rows and rows without an ID are dropped before the ID is used for a lookup.
        if (!formula || formula->ID.empty())
            continue;
        const Ref<ItemData> item = PrefabManager::GetItemData(formula->ID);
        if (item && item->itemType == ItemType::装备 &&
            std::ranges::find(EligibleSlots, item->equipSlot) != std::end(EligibleSlots))
            pool.push_back(formula->ID);
    }
    return pool;
}

BlueprintQuality EnemyEquipmentSystem::RollEquipmentQuality(int minQuality, int maxQuality)
{
    // Compares the enum's integer values, so the bounds depend on how the enum is numbered and not
    // on the table's order.
    const auto inRange = [&](BlueprintQuality quality) {
        return static_cast<int>(quality) >= minQuality && static_cast<int>(quality) <= maxQuality;
    };
    float total = 0;
    for (const auto& [quality, weight] : QualityWeights)
        if (inRange(quality))
            total += weight;
    // A range holding Mythic alone has a total weight of 0 and still yields Mythic, as its own
    // lower bound.
    if (total <= 0)
        return static_cast<BlueprintQuality>(minQuality);
    const float roll = Rng::Value() * total;
    float running = 0;
    for (const auto& [quality, weight] : QualityWeights) {
        if (!inRange(quality))
            continue;
        running += weight;
        // The strict comparison means that a weight of 0 can never win a roll, since adding it
        // does not move the running sum.
        if (running > roll)
            return quality;
    }
    return static_cast<BlueprintQuality>(minQuality);
}

// Mythic comes up when the scaled roll reaches 1, a chance of 1 - 1/factor on an even roll. `p`
// climbs from 0.1 on floor 1 to 0.4 on floor 300, so a boss goes from a factor of 1.1 (about 9%)
// to 1.4 (about 29%), and others from 1.01 (about 1%) to 1.04 (about 4%). Nothing caps `p` beyond
// floor 300.
BlueprintQuality EnemyEquipmentSystem::RollDimensionTowerQuality(int floor, bool isBoss)
{
    const float p = static_cast<float>(floor - 1) / 299.0f * 0.3f + 0.1f;
    const float factor = isBoss ? 1 + p : 1 + 0.1f * p;
    return factor * Rng::Value() < 1 ? BlueprintQuality::Legendary : BlueprintQuality::Mythic;
}

bool EnemyEquipmentSystem::TryGenerateEquipment(Ref<Body> body)
{
    CharacterData* data = DataOf(body);
    if (!data || body->character()->Camp == Character::PlayerCamp)
        return false;
    const Context context = CurrentContext();
    const bool tutorial = IsTutorialBattle(context, true);

    // The floor tables and the tower formula count from 1, so lap 0 is floor 1.
    const int floor = context.depth + 1;
    float chance = 0;
    std::pair<int, int> range;
    // Only the endless map takes chance and count from the floor; the tower uses the stage's
    // chance and the map name's count like an ordinary map.
    if (context.endless) {
        chance = GetInfiniteMapEquipChance(floor);
        range = GetInfiniteMapEquipCountRange(floor);
        Log::Info(Format("[EnemyEquipmentSystem] 无限地图第{0}层: 装备概率={1:P0}, 数量={2}-{3}", floor, chance,
                         range.first, range.second));
    } else {
        chance = GetEquipChanceByStage(context.stage);
        range = GetEquipCountRange(context.mapName, context.stage);
    }
    // Leaves before any roll is made, so even a certain chance cannot dress the tutorial's enemy.
    if (tutorial) {
        Log::Info("[EnemyEquipmentSystem] 教程战斗：敌人 " + body->BodyName() + " 不穿戴装备");
        return false;
    }
    Log::Info(Format("[EnemyEquipmentSystem] 非教程战斗：敌人 {0}, loopDepth={1}, stage={2}, equipChance={3:P0}",
                     body->BodyName(), context.depth, context.stage, chance));
    // The roll must be below the chance: at 0.35, a roll of 0.34 dresses the enemy and 0.35 does
    // not.
    if (Rng::Value() >= chance) {
        Log::Info(Format("[EnemyEquipmentSystem] 敌人 {0} 未通过装备概率检测 ({1:P0})", body->BodyName(), chance));
        return false;
    }
    const std::vector<std::string> pool = GetEligibleEquipment();
    if (pool.empty()) {
        Log::Info("[EnemyEquipmentSystem] 没有可用的装备");
        return false;
    }
    const int count = RollEquipmentCount(range.first, range.second);

    std::pair<BlueprintQuality, BlueprintQuality> qualities = GetQualityRangeByMap(context.mapName);
    // The tower is tested first, so it takes precedence over the endless map when it comes to
    // quality.
    if (context.tower) {
        qualities = {BlueprintQuality::Legendary, BlueprintQuality::Mythic};
        Log::Info("[EnemyEquipmentSystem] 次元之塔: 品质范围=传说-神话");
    } else if (context.endless) {
        // The floor sets only the lower bound. The upper bound stays at Legendary, the one quality
        // that `ApplyEnemyEnchantment` accepts.
        qualities = {static_cast<BlueprintQuality>(InfiniteMapSystem::GetMinEquipmentQuality(floor)),
                     BlueprintQuality::Legendary};
        Log::Info(Format("[EnemyEquipmentSystem] 无限地图第{0}层: 品质范围={1}-{2}", floor, qualities.first,
                         qualities.second));
    }

    // A draw fails when the item has no data or its slot is taken. After ten failures the piece is
    // given up, so an enemy may wear fewer than `count`: a pool that covers a single slot dresses
    // it with one piece, whatever was rolled. The limit also keeps such a pool from looping
    // forever.
    constexpr int TriesPerPiece = 10;
    std::vector<HeroSlotType> taken;
    for (int piece = 0; piece < count; ++piece)
        for (int attempt = 0; attempt < TriesPerPiece; ++attempt) {
            const std::string& name = pool[static_cast<std::size_t>(Rng::Range(0, static_cast<int>(pool.size())))];
            const Ref<ItemData> item = PrefabManager::GetItemData(name);
            if (!item || std::ranges::find(taken, item->equipSlot) != taken.end())
                continue;
            taken.push_back(item->equipSlot);
            const bool boss = body->isBoss || body->BodyName() == TowerChief;
            EnemyEquipmentData worn{
                .itemName = name,
                .quality = context.tower ? RollDimensionTowerQuality(floor, boss)
                                         : RollEquipmentQuality(static_cast<int>(qualities.first),
                                                                static_cast<int>(qualities.second)),
                .slot = item->equipSlot,
            };
            // Must come before the move into the list, because it writes the resolved modifiers
            // and the enchantment into `worn`. A piece without a config row or modifiers is still
            // stored and still counts for the health bonus.
            ApplyEquipmentToEnemy(body, worn);
            body->equippedItems.push_back(std::move(worn));
            // Ends the attempts for this piece only; the outer loop goes on to the next one.
            break;
        }
    if (body->equippedItems.empty())
        return false;
    // Waits until all pieces are on, because both the size of the bonus and its key depend on the
    // final count.
    ApplyEquipmentHealthBonus(body, static_cast<int>(body->equippedItems.size()));
    Log::Info(Format("[EnemyEquipmentSystem] 敌人 {0} 穿戴了 {1} 件装备 (阶段:{2}, 概率:{3:P0})", body->BodyName(),
                     body->equippedItems.size(), context.stage, chance));
    return true;
}

// Scales the row's modifiers to the piece's quality, adds them to the stats and then tries the
// enchantment. Each early return also skips the enchantment, so a piece without modifiers never
// gets one.
void EnemyEquipmentSystem::ApplyEquipmentToEnemy(Ref<Body> body, EnemyEquipmentData& piece)
{
    CharacterData* data = DataOf(body);
    if (!data)
        return;
    const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), piece.itemName);
    if (!row) {
        Log::Warning("[EnemyEquipmentSystem] 找不到物品配置: " + piece.itemName);
        return;
    }
    if (row->modifiers.empty()) {
        Log::Info("[EnemyEquipmentSystem] 装备 " + piece.itemName + " 没有 modifiers 配置");
        return;
    }
    // Has to precede the modifiers: the health check below and the log both compare against it.
    const StatsSeen before = Take(*data);
    piece.appliedModifiers = CharacterDataEx::ApplyQualityToModifiers(
        row->modifiers, piece.quality, static_cast<BlueprintQuality>(row->defaultQuality));
    // The slot is part of the key, so the same item in two different slots would have two separate
    // entries.
    CharacterDataEx::ApplyModifiers(*data, Format("EnemyEquip_{0}_{1}", piece.itemName, piece.slot),
                                    piece.appliedModifiers);
    // Health is refilled only when the maximum has grown; a piece that leaves or lowers it does
    // not heal.
    if (data->Get(PropertyType::MaxHealth) > before.maxHealth)
        FillHealth(*data);
    Log::Info("[EnemyEquipmentSystem] 敌人 " + body->BodyName() + " 应用 " +
              BlueprintQualityHelper::GetQualityName(piece.quality) + " " + piece.itemName +
              ":\n  modifiers: " + piece.appliedModifiers + "\n" + Compare(before, Take(*data)));
    // Comes after the log so that the comparison there shows the piece's own stats; the
    // enchantment logs its gains separately.
    ApplyEnemyEnchantment(body, piece);
}

void EnemyEquipmentSystem::ApplyEquipmentHealthBonus(Ref<Body> body, int equipCount)
{
    CharacterData* data = DataOf(body);
    if (!data || equipCount <= 0)
        return;
    const float before = data->Get(PropertyType::MaxHealth);
    // The second component of the vector holds a fraction and the first a flat amount. Three
    // pieces add (0, 0.3), which the log shows as 30%.
    data->GetOrCreateAttribute(PropertyType::MaxHealth)
        .Add(Format("EnemyEquipBonus_{0}件装备", equipCount), Vector2(0, 0.1f * static_cast<float>(equipCount)));
    FillHealth(*data);
    Log::Info(Format("[EnemyEquipmentSystem] 敌人 {0} 装备数量加成: {1}件 → +{2:P0}血量 ({3:F0} → {4:F0})",
                     body->BodyName(), equipCount, 0.1f * static_cast<float>(equipCount), before,
                     data->Get(PropertyType::MaxHealth)));
}

// Gives a legendary piece on the endless map three different properties and spreads a number of
// enchants over them at random. All the conditions must hold, the loop included, since without it
// the depth of 0 would not be a real floor.
void EnemyEquipmentSystem::ApplyEnemyEnchantment(Ref<Body> body, EnemyEquipmentData& piece)
{
    CharacterData* data = DataOf(body);
    const Context context = CurrentContext();
    if (!data || piece.quality != BlueprintQuality::Legendary || !context.endless || !context.hasLoop)
        return;
    const int floor = context.depth + 1;
    if (floor < EnchantFromFloor)
        return;
    const auto hashOf = [](std::string_view name) { return name.empty() ? 0 : Text::StableHash(name); };
    // Seeded from the floor and both names instead of the shared generator, so the same item on an
    // enemy of the same name on the same floor gets the same three properties. An empty name
    // contributes 0, which leaves the XOR unchanged.
    Random random(floor ^ hashOf(body->BodyName()) ^ hashOf(piece.itemName));

    EnchantmentData enchantment;
    std::vector<EnchantPropertyType> types;
    types.reserve(EnchantPropertyCount);
    // Relies on the property values running from 0 to `EnchantPropertyCount` - 1 without gaps.
    for (int type = 0; type < EnchantPropertyCount; ++type)
        types.push_back(static_cast<EnchantPropertyType>(type));
    constexpr int SlotCount = 3;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int index = random.Next(static_cast<int>(types.size()));
        enchantment.slots.push_back(EnchantSlot{.propertyType = types[static_cast<std::size_t>(index)]});
        // Removing the drawn type keeps the three slots distinct, and the next draw uses the
        // shortened size. This needs at least three property types.
        types.erase(types.begin() + index);
    }
    constexpr int LastCountedFloor = 320;
    // One enchant at floor 80 and one more for every 20 floors, by integer division: floor 100
    // gives 2, floor 150 gives 4, floor 319 gives 12. From 320 on it is the maximum.
    const int enchants = floor < LastCountedFloor ? (floor - EnchantFromFloor) / 20 + 1 : EnchantmentData::MaxEnchants;

    const StatsSeen before = Take(*data);
    for (int made = 0; made < enchants && enchantment.CanEnchant(); ++made) {
        // Rebuilt for each enchant, because the previous one may have filled its slot.
        std::vector<int> open;
        for (int slot = 0; slot < std::ssize(enchantment.slots); ++slot)
            if (enchantment.slots[static_cast<std::size_t>(slot)].CanEnchant())
                open.push_back(slot);
        // Stops before `random.Next` would be asked to choose from nothing.
        if (open.empty())
            break;
        EnchantSlot& slot = enchantment.slots[static_cast<std::size_t>(
            open[static_cast<std::size_t>(random.Next(static_cast<int>(open.size())))])];
        slot.totalValue += EnchantPropertyHelper::GetEnchantValue(slot.propertyType);
        ++slot.enchantCount;
        ++enchantment.totalEnchantCount;
        // Passes the slot's running total, not the last gain, under a key that stays the same for
        // this item and property: gains of 5 and then 7 are passed as 5 and then 12.
        ApplyEnchantPropertyToEnemy(body, slot.propertyType, slot.totalValue, piece.itemName);
    }
    Log::Info(Format("[EnemyEquipmentSystem] 敌人 {0} 装备附魔: 第{1}层, {2}次附魔\n", body->BodyName(), floor,
                     enchantment.totalEnchantCount) +
              Compare(before, Take(*data)));
    // Stored on the piece so that the drop can carry it, and moved only after the log has read the
    // count.
    piece.enchantment = std::move(enchantment);
}

// Turns one enchant property into a stat entry. Percent properties go in as a fraction, the others
// as a flat amount: 5 for crit becomes (0, 0.05), while 5 for attack becomes (5, 0).
void EnemyEquipmentSystem::ApplyEnchantPropertyToEnemy(Ref<Body> body, EnchantPropertyType type, float value,
                                                       const std::string& itemName)
{
    CharacterData* data = DataOf(body);
    if (!data)
        return;
    struct Target {
        PropertyType property;
        bool percent;
    };
    std::optional<Target> target;
    switch (type) {
    case EnchantPropertyType::Attack: target = Target{PropertyType::Attack, false}; break;
    case EnchantPropertyType::Crit: target = Target{PropertyType::Crit, true}; break;
    case EnchantPropertyType::MaxHealth: target = Target{PropertyType::MaxHealth, false}; break;
    case EnchantPropertyType::Dodge: target = Target{PropertyType::Dodge, true}; break;
    case EnchantPropertyType::AttackSpeed: target = Target{PropertyType::AttackSpeed, false}; break;
    case EnchantPropertyType::CritDamage: target = Target{PropertyType::CritDamageRatio, true}; break;
    case EnchantPropertyType::Thorns: target = Target{PropertyType::Thorns, false}; break;
    case EnchantPropertyType::Defense: target = Target{PropertyType::Defense, false}; break;
    // A property without a counterpart here changes nothing on the enemy, though it stays in the
    // enchantment and drops with the piece.
    default: return;
    }
    // Checked first because `GetOrCreateAttribute` would otherwise give the enemy a stat it did
    // not have.
    if (!data->Find(target->property))
        return;
    const Vector2 source = target->percent ? Vector2(0, value / 100) : Vector2(value, 0);
    data->GetOrCreateAttribute(target->property).Add(Format("EnemyEnchant_{0}_{1}", itemName, type), source);
    if (target->property == PropertyType::MaxHealth)
        FillHealth(*data);
}

float EnemyEquipmentSystem::GetDropChanceByQuality(BlueprintQuality quality)
{
    switch (quality) {
    case BlueprintQuality::Excellent: return 0.7f;
    case BlueprintQuality::Fine: return 0.6f;
    case BlueprintQuality::Rare: return 0.5f;
    case BlueprintQuality::Epic: return 0.4f;
    case BlueprintQuality::Outstanding: return 0.3f;
    case BlueprintQuality::Legendary: return 0.2f;
    case BlueprintQuality::Mythic: return 0.15f;
    // Normal lands here and so has the highest chance; from Excellent to Mythic the chance falls
    // step by step.
    default: return 0.8f;
    }
}

// Rolls each worn piece on its own and makes an item of those that pass. The worn list is left as
// it is, so a second call for the same body would roll everything again; call it once per defeat.
std::vector<std::shared_ptr<ItemInstance>> EnemyEquipmentSystem::CollectEquipmentDrops(const Pin<Body>& body)
{
    std::vector<std::shared_ptr<ItemInstance>> drops;
    if (!body || body->equippedItems.empty())
        return drops;
    const Context context = CurrentContext();
    // The chief's name counts only in the tower here, while dressing accepts it on any map. The
    // tutorial is judged by its state at this moment, so its guarantee ends once the step is
    // marked done.
    const bool guaranteed =
        body->isBoss || (context.tower && body->BodyName() == TowerChief) || IsTutorialBattle(context, false);
    for (const EnemyEquipmentData& piece : body->equippedItems) {
        const float chance = guaranteed ? 1 : GetDropChanceByQuality(piece.quality);
        const std::string qualityName = BlueprintQualityHelper::GetQualityName(piece.quality);
        if (Rng::Value() >= chance) {
            Log::Info(Format("[EnemyEquipmentSystem] 装备未掉落: {0} {1} (概率:{2:P0})", qualityName, piece.itemName,
                             chance));
            continue;
        }
        std::shared_ptr<ItemInstance> item =
            GameContent::Run(GameContent::itemContent().CreateItem, CreateItemArgs{.itemName = piece.itemName,
                                                                                   .quantity = 1,
                                                                                   .需要搜刮 = true,
                                                                                   .quality = piece.quality,
                                                                                   .isEnemyDrop = true,
                                                                                   .infiniteFloor = 0});
        // A piece whose item could not be made is skipped, and the remaining ones still get their
        // roll.
        if (!item)
            continue;
        if (piece.enchantment && piece.enchantment->totalEnchantCount > 0) {
            // The item gets its own copy, so later changes to its enchantment do not reach the
            // record on the body.
            item->enchantment = std::make_shared<EnchantmentData>(*piece.enchantment);
            Log::Info(Format("[EnemyEquipmentSystem] 装备掉落含附魔: {0}, 附魔次数={1}", item->DisplayName(),
                             piece.enchantment->totalEnchantCount));
        }
        drops.push_back(std::move(item));
        Log::Info("[EnemyEquipmentSystem] 敌人掉落装备: " + qualityName + " " + piece.itemName);
    }
    return drops;
}

} // namespace ringpath::game

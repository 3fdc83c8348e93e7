#include "check/Carriers.h"
#include "check/Check.h"
#include "check/Shops.h"
#include "engine/core/Text.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/unlock/BuildUpgradeSystem.h"
#include "game/base/unlock/UnlockCondition.h"
#include "game/combat/Body.h"
#include "game/combat/buffs/BuffID.h"
#include "game/config/DataManager.h"
#include "game/config/MapConfig.h"
#include "game/config/MythicEffectManager.h"
#include "game/config/PrefabManager.h"
#include "game/config/RecipeIngredient.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/MapUnlockSystem.h"
#include "game/exploration/camp/EnemyCamp.h"
#include "game/exploration/drops/RareDropSystem.h"
#include "game/hero/PlayerController.h"
#include "game/hero/WolfTalentLibrary.h"
#include "game/items/ElementPropertyMapping.h"
#include "game/items/FuelSystem.h"
#include "game/story/quests/QuestSystem.h"

#include <set>

namespace ringpath::check {

namespace {

using namespace game;

constexpr std::string_view itemTable = "configData/ItemConfig";
constexpr std::string_view craftTable = "configData/CraftFormulaConfig";
constexpr std::string_view weaponTable = "configData/WeaponFormulaConfig";
constexpr std::string_view buildTable = "configData/BuildFormulaConfig";
constexpr std::string_view mapTable = "ScriptableObjects/MapConfig";
constexpr std::string_view questTable = "configData/QuestConfig";
constexpr std::string_view skillTable = "Skill";
constexpr std::string_view buffTable = "buff";
constexpr std::string_view effectTable = "effect";
constexpr std::string_view statusTable = "status";
constexpr std::string_view monsterTable = "Body";
constexpr std::string_view shopTable = "shop";
constexpr std::string_view fuelTable = "fuel";

/// Where blueprints are researched, which opens what they unlock.
constexpr const char* researchBench = "研究台";
constexpr const char* enchantBench = "附魔台";
constexpr const char* equipmentBench = "装备台";
/// What the talents and the later resets of the hero's levels cost.
constexpr const char* silverCoins = "银币";

/// Something that a new game can come to have, make, build, enter, finish, use or meet. Monsters, shops and fuel lie
/// between the others and are never reported.
struct Node {
    /// Where it is written, as a fault names it.
    std::string_view table;
    std::string id;

    auto operator<=>(const Node&) const = default;
};

Node Item(std::string id)
{
    return {itemTable, std::move(id)};
}

Node Building(std::string_view name, int level)
{
    return {buildTable, level <= 1 ? std::string(name) : fmt::format("{}_{}", name, level)};
}

/// A building row by its id, or a bench by the name that a recipe gives it: "name" or "name_level".
Node BuildingRow(std::string_view id)
{
    const auto [name, level] = UnlockConditionExtensions::SplitLevel(id);
    return Building(name, level);
}

Node Map(std::string id)
{
    return {mapTable, std::move(id)};
}

Node Quest(std::string id)
{
    return {questTable, std::move(id)};
}

Node Monster(std::string id)
{
    return {monsterTable, std::move(id)};
}

/// Any camp at all, whose fights can drop the pieces of rare quality.
Node AnyCamp()
{
    return Monster("*");
}

Node Shop(std::string id)
{
    return {shopTable, std::move(id)};
}

/// One way to reach a node: all of `needs` together.
struct Way {
    std::vector<Node> needs;
    Node gives;
};

struct Graph {
    std::vector<Way> ways;

    void Add(Node gives, std::vector<Node> needs = {}) { ways.push_back({std::move(needs), std::move(gives)}); }

    /// Everything that some way leads to from `start`, each way taken once all its needs are reached.
    std::set<Node> Reach(const std::vector<Node>& start) const
    {
        std::set<Node> reached(start.begin(), start.end());
        for (bool grew = true; grew;) {
            grew = false;
            for (const Way& way : ways)
                if (!reached.contains(way.gives) &&
                    std::ranges::all_of(way.needs, [&](const Node& need) { return reached.contains(need); }))
                    grew |= reached.insert(way.gives).second;
        }
        return reached;
    }
};

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

/// The items of a material list; "{N秒}" parts are times.
std::vector<Node> Materials(std::string_view raw)
{
    std::vector<Node> items;
    for (const RecipeIngredient& part : RecipeIngredient::ParseList(raw))
        if (!part.ItemName.starts_with('{'))
            items.push_back(Item(part.ItemName));
    return items;
}

/// What the conditions of an `unlockResource` ask for; a blueprint is researched at its bench.
std::vector<Node> Conditions(std::string_view raw)
{
    std::vector<Node> needs;
    for (const UnlockCondition& condition : UnlockConditionExtensions::ParseConditions(raw)) {
        if (condition.type == UnlockConditionExtensions::MaterialType)
            needs.push_back(Item(condition.value));
        else if (condition.type == UnlockConditionExtensions::BuildingType)
            needs.push_back(BuildingRow(condition.value));
        else if (condition.type == UnlockConditionExtensions::BlueprintType)
            needs.insert(needs.end(), {Item(condition.value), Building(researchBench, 1)});
        else if (condition.type == UnlockConditionExtensions::QuestType)
            needs.push_back(Quest(condition.value));
    }
    return needs;
}

std::vector<Node> Tickets(const MapConfig& map)
{
    std::vector<Node> items;
    for (const TicketRequirement& ticket : map.startTickets)
        if (ticket.item)
            items.push_back(Item(ticket.item->itemName));
    return items;
}

/// The ways into a map: from its unlock, with its tickets.
void AddEntry(Graph& graph, const MapConfig& target, std::vector<Node> needs)
{
    Append(needs, Tickets(target));
    graph.Add(Map(target.mapName), std::move(needs));
}

void AddSpawns(Graph& graph, const MapConfig& map)
{
    const Node here = Map(map.mapName);
    for (const MapRingConfig& ring : map.ringConfigs)
        for (const MapSpawnEntry& spawn : ring.spawns) {
            switch (spawn.type) {
            case SpawnType::Monster:
                graph.Add(Monster(spawn.prefabName), {here});
                if (!map.disableDrops)
                    graph.Add(AnyCamp(), {here});
                break;
            case SpawnType::SubMapEntry:
                if (spawn.subMapConfig)
                    AddEntry(graph, *spawn.subMapConfig, {here});
                break;
            case SpawnType::Merchant:
                graph.Add(Shop(spawn.prefabName), {here});
                graph.Add(Shop(AnyMerchant), {here});
                break;
            default: break;
            }
            // A map without drops holds back what its fallen monsters leave.
            if (spawn.type != SpawnType::Monster || !map.disableDrops)
                for (const DropEntry& drop : spawn.drops)
                    if (drop.item)
                        graph.Add(Item(drop.item->itemName), {here});
        }
    for (const BoxLootPool* pool : {&map.itemBoxPool, &map.resourceBoxPool, &map.weaponBoxPool})
        for (const BoxLootEntry& entry : pool->entries)
            if (entry.item)
                graph.Add(Item(entry.item->itemName), {here});
}

/// Maps open from the first one: an ordinary map leads to its boss map, a map to those that clearing it or its boss
/// opens, a sub-map entry to its sub-map; the three towers open the village chief's room and that the tower of
/// dimensions. Monsters, gathering and boxes give their loot, and the box tables' rows drop on every map of their
/// name that has their floors.
void AddMaps(Graph& graph, const std::vector<Ref<MapConfig>>& maps)
{
    const auto find = [&maps](std::string_view name) -> const MapConfig* {
        const auto found = std::ranges::find(maps, name, [](const Ref<MapConfig>& each) { return each->mapName; });
        return found == maps.end() ? nullptr : found->Get();
    };
    for (const Ref<MapConfig>& map : maps) {
        const Node here = Map(map->mapName);
        AddSpawns(graph, *map);
        if (const MapConfig* boss = find(map->mapName + "_Boss"))
            AddEntry(graph, *boss, {here});
        std::vector<Ref<MapConfig>> opened = map->unlockMapsOnClear;
        if (opened.empty() && map->unlockMapOnClear)
            opened.push_back(Ref<MapConfig>(map->unlockMapOnClear));
        Append(opened, map->unlockMapsOnBossUnlock);
        for (const Ref<MapConfig>& next : opened)
            if (next)
                AddEntry(graph, *next, {here});
        // The endless floors' own boxes.
        if (map->isInfiniteMap) {
            for (const std::string_view stone : InfiniteMapSystem::ElementStoneNames)
                graph.Add(Item(std::string(stone)), {here});
            for (const InfiniteMapSystem::Gem& gem : InfiniteMapSystem::GemTiers)
                graph.Add(Item(std::string(gem.name)), {here});
        }
    }
    std::vector<Node> towers;
    towers.reserve(MapUnlockSystem::ThreeTowerMaps.size());
    for (const std::string_view tower : MapUnlockSystem::ThreeTowerMaps)
        towers.push_back(Map(std::string(tower)));
    if (const MapConfig* room = find(MapUnlockSystem::VillageChiefRoom)) {
        AddEntry(graph, *room, towers);
        // The chief drops rings and runes in his room.
        for (const std::string& piece : EnemyCamp::GetAllDroppableRings())
            graph.Add(Item(piece), {Map(room->mapName)});
        for (const std::string& piece : EnemyCamp::GetAllDroppableRunes())
            graph.Add(Item(piece), {Map(room->mapName)});
    }
    if (const MapConfig* tower = find(MapUnlockSystem::DimensionTower))
        AddEntry(graph, *tower, {Map(std::string(MapUnlockSystem::VillageChiefRoom))});
    for (const std::string& piece : RareDropSystem::GetEligibleDropItems())
        graph.Add(Item(piece), {AnyCamp()});

    const auto addRows = [&](const auto& table) {
        for (const auto& [id, row] : table)
            for (const Ref<MapConfig>& map : maps)
                if (Text::Split(map->mapName, "_").front() == row->mapName && row->endLevel >= 1 &&
                    (map->isInfiniteMap || row->startLevel <= map->maxDepth))
                    graph.Add(Item(row->name_key), {Map(map->mapName)});
    };
    addRows(DataManager::ItemDropConfigData());
    addRows(DataManager::WeaponDropConfigData());
}

/// Shops sell for coins, once they stand and their map is open; every item but the coins sells for them.
void AddTrade(Graph& graph)
{
    graph.Add(Shop(VendingMachine), {Building(VendingMachine, 1)});
    for (const Offer& offer : Offers()) {
        std::vector<Node> needs{Shop(offer.shop), Item(Coins)};
        if (!offer.map.empty())
            needs.push_back(Map(offer.map));
        graph.Add(Item(offer.item), std::move(needs));
    }
    for (const auto& [id, row] : DataManager::ItemConfigData())
        if (id != Coins)
            graph.Add(Item(Coins), {Item(id)});
}

/// Any fuel at all, which a fire bench burns for a recipe's time.
Node AnyFuel()
{
    return {fuelTable, "*"};
}

/// Whether the recipe burns fuel at its bench.
bool BurnsFuel(const CraftFormulaConfig& recipe)
{
    const auto [bench, level] = UnlockConditionExtensions::SplitLevel(recipe.requiredBench);
    const std::optional<CraftingStationType> station = CraftingManager::StationOfBuild(bench);
    return station && CraftingManager::RequiresFuel(*station) && FuelSystem::ParseFuelRequired(recipe.materialsRaw) > 0;
}

/// A recipe is made at its bench, once its conditions hold, from its materials and, at a fire, some fuel; it gives its
/// item.
void AddRecipes(Graph& graph)
{
    for (const auto& [id, row] : DataManager::ItemConfigData())
        if (FuelSystem::GetFuelValue(PrefabManager::GetItemData(id)) > 0)
            graph.Add(AnyFuel(), {Item(id)});
    const auto add = [&graph](std::string_view table, const auto& rows) {
        for (const auto& [id, recipe] : rows) {
            const Node made{table, id};
            std::vector<Node> needs = Materials(recipe->materialsRaw);
            Append(needs, Conditions(recipe->unlockResource));
            needs.push_back(BuildingRow(recipe->requiredBench));
            if (BurnsFuel(*recipe))
                needs.push_back(AnyFuel());
            graph.Add(made, std::move(needs));
            graph.Add(Item(recipe->name_key), {made});
        }
    };
    add(craftTable, DataManager::CraftFormulaConfigData());
    add(weaponTable, DataManager::WeaponFormulaConfigData());
}

/// A building row costs its materials and stands on the level below; its conditions hold, or a quest opens it.
void AddBuildings(Graph& graph, const OrderedMap<std::string, QuestRuntime>& quests)
{
    for (const auto& [id, row] : DataManager::BuildFormulaConfigData()) {
        const auto [name, level] = UnlockConditionExtensions::SplitLevel(id);
        std::vector<Node> needs = Materials(row->costRaw);
        if (level > 1)
            needs.push_back(Building(name, level - 1));
        std::vector<Node> opened = needs;
        Append(needs, Conditions(row->unlockResource));
        graph.Add(Building(name, level), std::move(needs));
        for (const auto& [questId, quest] : quests)
            for (const QuestReward& reward : quest.rewards)
                if (reward.type == QuestRewardType::UnlockBuild && reward.itemId == id) {
                    opened.push_back(Quest(questId));
                    graph.Add(Building(name, level), opened);
                }
    }
}

std::optional<Node> ObjectiveTarget(const QuestObjective& objective)
{
    const std::string& target = objective.targetId;
    if (target.empty())
        return std::nullopt;
    switch (objective.type) {
    case QuestConditionType::CollectItem:
    case QuestConditionType::CraftItem:
    case QuestConditionType::UseItem:
    case QuestConditionType::EquipItem: return Item(target);
    case QuestConditionType::KillMonster: return Monster(target);
    case QuestConditionType::EnterMap: return Map(target);
    case QuestConditionType::BuildStructure: return BuildingRow(target);
    default: return std::nullopt;
    }
}

/// A quest opens once its prerequisites are claimed, and ends once its targets can be met; it gives its rewards.
void AddQuests(Graph& graph, const OrderedMap<std::string, QuestRuntime>& quests,
               const std::vector<Ref<MapConfig>>& maps)
{
    for (const auto& [id, quest] : quests) {
        std::vector<Node> needs;
        needs.reserve(quest.prerequisites.size() + quest.objectives.size());
        for (const std::string& prerequisite : quest.prerequisites)
            needs.push_back(Quest(prerequisite));
        for (const QuestObjective& objective : quest.objectives)
            if (const std::optional<Node> target = ObjectiveTarget(objective))
                needs.push_back(*target);
        graph.Add(Quest(id), std::move(needs));
        for (const QuestReward& reward : quest.rewards) {
            if (reward.type == QuestRewardType::Item)
                graph.Add(Item(reward.itemId), {Quest(id)});
            if (reward.type == QuestRewardType::UnlockMap)
                for (const Ref<MapConfig>& map : maps)
                    if (map->mapName == reward.itemId)
                        AddEntry(graph, *map, {Quest(id)});
        }
    }
}

/// A body's skills are met once the body is; the hero's from the start.
void AddSkills(Graph& graph)
{
    for (const auto& [name, body] : PrefabManager::bodyPrefabs())
        if (const Ref<Body> of = body->Get<Body>())
            for (const SkillData& skill : of->defaultSkillList)
                graph.Add({skillTable, skill.skillName}, {Monster(name)});
}

/// An effect or a worn buff is met once something that carries it is: an item, the enchantment bench, or the top
/// equipment bench that makes mythic pieces.
void AddEffects(Graph& graph)
{
    const int topBench = BuildUpgradeSystem::GetMaxLevel(equipmentBench);
    const auto carrierNeeds = [&](const Carrier& carrier) -> Node {
        switch (carrier.source) {
        case Carrier::Source::Item: return Item(carrier.item);
        case Carrier::Source::Enchantment: return Building(enchantBench, 1);
        case Carrier::Source::Mythic: return Building(equipmentBench, topBench);
        }
        return Item(carrier.item);
    };
    for (const Carrier& carrier : Carriers()) {
        for (const EquipmentEffectManager::EffectType& type : EquipmentEffectManager::EffectTypes())
            if (type.pattern.IsMatch(carrier.modifiers))
                graph.Add({effectTable, std::string(type.effectClass->name)}, {carrierNeeds(carrier)});
        if (carrier.source == Carrier::Source::Item)
            for (const auto& [name, parses] : WornBuffs())
                if (parses(carrier.modifiers))
                    graph.Add({buffTable, std::string(name)}, {Item(carrier.item)});
    }
}

/// What lays a status buff on in battle: a skill's class (met with the skill), an effect's class or a worn buff.
struct StatusLayer {
    BuffID status;
    std::string_view table;
    std::string_view layer;
};
constexpr std::string_view skillClass = "skill class";
constexpr StatusLayer statusLayers[] = {
    {BuffID::中毒, effectTable, "PoisonEffect"},
    {BuffID::中毒, buffTable, "PoisonOnHit"},
    {BuffID::鹿灵轻盈, skillClass, "DeerAgilitySkill"},
    {BuffID::点燃, effectTable, "IgniteEffect"},
    {BuffID::点燃, buffTable, "BurnOnHit"},
    {BuffID::减速, skillClass, "PiercingWhistleSkill"},
    {BuffID::减速, effectTable, "BattleStartSlowEnemyBuff"},
    {BuffID::减速, buffTable, "SlowOnHit"},
    {BuffID::减速, buffTable, "SlowOnTakeDamage"},
    {BuffID::加速, buffTable, "HasteOnHit"},
    {BuffID::虚弱, skillClass, "ShieldBashSkill"},
    {BuffID::虚弱, buffTable, "WeakenOnHit"},
    {BuffID::亡灵刺骨, skillClass, "UndeadCurseSkill"},
    {BuffID::护甲穿透, effectTable, "BowShootEffect"},
    {BuffID::护甲穿透, effectTable, "BattleStartArmorPenEffect"},
    {BuffID::防御加成, effectTable, "BattleStartDefenseEffect"},
    {BuffID::流血, skillClass, "BoneClawTearSkill"},
    {BuffID::冰冻, effectTable, "FreezeEffect"},
    {BuffID::破甲, effectTable, "WeakenEffect"},
    {BuffID::雷电, effectTable, "LightningEffect"},
};
/// Laid on outside battle: by any meal, and by the backpack's own weight.
constexpr BuffID statusesOfEveryGame[] = {BuffID::食物增益, BuffID::超重};
/// Nothing in the game lays a stun on; the speed bar honours one that a save or a later skill brings.
constexpr BuffID statusesNothingLays[] = {BuffID::眩晕};

Node Status(BuffID status)
{
    return {statusTable, engine::EnumName(status)};
}

/// A status buff is met once something that lays it on is.
void AddStatuses(Graph& graph)
{
    for (const BuffID status : statusesOfEveryGame)
        graph.Add(Status(status));
    for (const StatusLayer& layer : statusLayers) {
        if (layer.table != skillClass) {
            graph.Add(Status(layer.status), {{layer.table, std::string(layer.layer)}});
            continue;
        }
        for (const auto& [name, skill] : PrefabManager::skills())
            for (const auto& component : skill->ComponentSpan())
                if (component->Type().name == layer.layer)
                    graph.Add(Status(layer.status), {{skillTable, name}});
    }
}

/// Every node that must be reached, by kind, in the order of the faults.
std::vector<Node> Wanted(const OrderedMap<std::string, QuestRuntime>& quests, const std::vector<Ref<MapConfig>>& maps)
{
    std::vector<Node> wanted;
    for (const auto& [id, row] : DataManager::ItemConfigData())
        wanted.push_back(Item(id));
    for (const auto& [id, row] : DataManager::CraftFormulaConfigData())
        wanted.push_back({craftTable, id});
    for (const auto& [id, row] : DataManager::WeaponFormulaConfigData())
        wanted.push_back({weaponTable, id});
    for (const auto& [id, row] : DataManager::BuildFormulaConfigData())
        wanted.push_back(BuildingRow(id));
    for (const Ref<MapConfig>& map : maps)
        wanted.push_back(Map(map->mapName));
    for (const auto& [id, quest] : quests)
        wanted.push_back(Quest(id));
    for (const auto& [name, skill] : PrefabManager::skills())
        wanted.push_back({skillTable, name});
    for (const auto& [name, parses] : WornBuffs())
        wanted.push_back({buffTable, std::string(name)});
    for (const BuffID status : engine::EnumValues<BuffID>())
        if (status != BuffID::none && std::ranges::find(statusesNothingLays, status) == std::end(statusesNothingLays))
            wanted.push_back(Status(status));
    std::set<std::string_view> effects;
    for (const EquipmentEffectManager::EffectType& type : EquipmentEffectManager::EffectTypes())
        if (effects.insert(type.effectClass->name).second)
            wanted.push_back({effectTable, std::string(type.effectClass->name)});
    return wanted;
}

/// The items that something asks for: recipes, buildings, tickets, conditions, quests, talents, resets and shops.
std::set<std::string> AskedFor(const OrderedMap<std::string, QuestRuntime>& quests,
                               const std::vector<Ref<MapConfig>>& maps)
{
    std::set<std::string> asked{Coins, silverCoins};
    const auto take = [&asked](const std::vector<Node>& nodes) {
        for (const Node& node : nodes)
            if (node.table == itemTable)
                asked.insert(node.id);
    };
    const auto recipes = [&](const auto& rows) {
        for (const auto& [id, row] : rows) {
            take(Materials(row->materialsRaw));
            take(Conditions(row->unlockResource));
        }
    };
    recipes(DataManager::CraftFormulaConfigData());
    recipes(DataManager::WeaponFormulaConfigData());
    for (const auto& [id, row] : DataManager::WeaponFormulaConfigData())
        for (const std::string* extra :
             {&row->quality_2, &row->quality_3, &row->quality_4, &row->quality_5, &row->quality_6})
            take(Materials(*extra));
    for (const auto& [id, row] : DataManager::BuildFormulaConfigData()) {
        take(Materials(row->costRaw));
        take(Conditions(row->unlockResource));
    }
    for (const Ref<MapConfig>& map : maps)
        for (const auto* tickets : {&map->startTickets, &map->midLayerTickets, &map->deepLayerTickets})
            for (const TicketRequirement& ticket : *tickets)
                if (ticket.item)
                    asked.insert(ticket.item->itemName);
    for (const auto& [id, quest] : quests)
        for (const QuestObjective& objective : quest.objectives)
            if (const std::optional<Node> target = ObjectiveTarget(objective))
                take({*target});
    if (const auto library = Resources::Load<WolfTalentLibrary>("WolfTalentLibrary"))
        for (const WolfTalentData& talent : library->talents)
            asked.insert(talent.unlockItemName);
    for (const ElementType element : ElementPropertyMapping::GetAllElements())
        asked.insert(ElementPropertyMapping::GetElementStoneName(element));
    return asked;
}

/// Worn, eaten or used, burnt, kept for its worth, or asked for by something.
bool HasUse(const std::string& id, const ItemConfig& row, const std::set<std::string>& asked)
{
    const bool kept = std::ranges::find(row.tags, "宝石") != row.tags.end();
    const bool burnt = FuelSystem::GetFuelValue(PrefabManager::GetItemData(id)) > 0;
    return row.category == "装备" || row.category == "消耗品" || kept || burnt || asked.contains(id);
}

struct Tables {
    OrderedMap<std::string, QuestRuntime> quests;
    std::vector<Ref<MapConfig>> maps;
};

Tables Load()
{
    DataManager::Init();
    MythicEffectManager::Init();
    PrefabManager::LoadPrefabs();
    const auto load = [](std::string_view table) { return Resources::LoadText(table).value_or(""); };
    return {QuestSystem::ParseTables(load(QuestSystem::QuestTable), load(QuestSystem::ObjectiveTable),
                                     load(QuestSystem::RewardTable)),
            Resources::LoadAll<MapConfig>(mapTable)};
}

} // namespace

/// Everything can be had from a new game: every item, recipe, building row, map, quest, skill, worn buff, status buff
/// and effect, through drops, gathering, shops, recipes, buildings, unlocks and quests; and every item has a use.
RINGPATH_CHECK(EverythingCanBeReached)
{
    const Tables tables = Load();
    Graph graph;
    AddMaps(graph, tables.maps);
    AddTrade(graph);
    AddRecipes(graph);
    AddBuildings(graph, tables.quests);
    AddQuests(graph, tables.quests, tables.maps);
    AddSkills(graph);
    AddEffects(graph);
    AddStatuses(graph);

    std::vector<Node> start{Monster(PlayerController::HeroBodyName)};
    for (const char* building : FoundingBuildings)
        start.push_back(Building(building, 1));
    for (const std::string_view map : MapUnlockSystem::DefaultUnlockedMaps)
        start.push_back(Map(std::string(map)));
    const std::set<Node> reached = graph.Reach(start);

    for (const Node& node : Wanted(tables.quests, tables.maps))
        if (!reached.contains(node))
            Log::Error("{}", fmt::format("{} {}: nothing in a new game leads to it", node.table, node.id));
    const std::set<std::string> asked = AskedFor(tables.quests, tables.maps);
    for (const auto& [id, row] : DataManager::ItemConfigData())
        if (!HasUse(id, *row, asked))
            Log::Error("{}", fmt::format("{} {}: nothing uses it", itemTable, id));
}

} // namespace ringpath::check

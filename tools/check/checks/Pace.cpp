#include "check/Check.h"
#include "engine/scene/Resources.h"
#include "game/base/unlock/UnlockCondition.h"
#include "game/config/ConfigRecords.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/config/MapConfig.h"
#include "game/config/PrefabManager.h"
#include "game/config/RecipeIngredient.h"
#include "game/exploration/MapUnlockSystem.h"
#include "game/exploration/map/MapController.h"
#include "game/hero/Hero.h"
#include "game/items/HeroInventory.h"
#include "game/story/quests/QuestSystem.h"

#include <map>

namespace ringpath::check {

namespace {

using namespace game;

/// A chapter's set of gear may weigh, in what its recipes take from the maps, this many loads of the largest backpack
/// that the chapter can make. Half a backpack goes to food and to what the walk brings besides, so twelve loads are
/// some two dozen walks, as the second chapter's copper takes: more than that, and the chapter's gear comes hours
/// after its boss opens.
constexpr float mostLoads = 12;
constexpr const char* equipmentBench = "装备台";
/// Pieces that a set leaves out: what is shot away and what carries.
constexpr std::array outsideSets{"Ammo", "Backpack"};
constexpr int deepestChain = 6;

/// A stretch of the campaign: the main map that it is walked on and the equipment bench's level that its quests ask
/// for, and those of the chapters before.
struct Chapter {
    std::string map;
    int benchLevel = 1;
};

/// The chapters in the order that they open: the first map, then each main map that a main quest sends the hero
/// into. A side quest belongs to the latest chapter among its prerequisites'.
std::vector<Chapter> Chapters()
{
    const auto load = [](std::string_view table) { return Resources::LoadText(table).value_or(""); };
    const OrderedMap<std::string, QuestRuntime> quests = QuestSystem::ParseTables(
        load(QuestSystem::QuestTable), load(QuestSystem::ObjectiveTable), load(QuestSystem::RewardTable));
    std::vector<Chapter> chapters{{std::string(MapUnlockSystem::DefaultUnlockedMaps.front()), 1}};
    std::map<std::string, int> chapterOf;
    for (const auto& [id, quest] : quests) {
        int chapter = 0;
        if (quest.type == QuestType::Main)
            chapter = static_cast<int>(chapters.size()) - 1;
        for (const std::string& before : quest.prerequisites)
            if (const auto found = chapterOf.find(before); found != chapterOf.end())
                chapter = std::max(chapter, found->second);
        for (const QuestObjective& objective : quest.objectives)
            if (quest.type == QuestType::Main && objective.type == QuestConditionType::EnterMap &&
                objective.targetId.find('_') == std::string::npos) {
                chapters.push_back({objective.targetId, chapters.back().benchLevel});
                chapter = static_cast<int>(chapters.size()) - 1;
            }
        chapterOf[id] = chapter;
        for (const QuestObjective& objective : quest.objectives)
            if (const auto [building, level] = UnlockConditionExtensions::SplitLevel(objective.targetId);
                objective.type == QuestConditionType::BuildStructure && building == equipmentBench)
                chapters[chapter].benchLevel = std::max(chapters[chapter].benchLevel, level);
    }
    for (std::size_t later = 1; later < chapters.size(); ++later)
        chapters[later].benchLevel = std::max(chapters[later].benchLevel, chapters[later - 1].benchLevel);
    return chapters;
}

/// The first chapter whose maps (the main map, its boss map and their sub-maps) give each item, by their monsters,
/// gathering and boxes.
std::map<std::string, int> ChapterOfDrops(const std::vector<Chapter>& chapters)
{
    std::map<std::string, int> found;
    const auto give = [&found](const ItemData* item, int chapter) {
        if (item)
            found.try_emplace(item->itemName, chapter);
    };
    for (int chapter = 0; chapter < static_cast<int>(chapters.size()); ++chapter) {
        std::vector<Ref<MapConfig>> maps{MapController::LoadMapConfig(chapters[chapter].map),
                                         MapController::LoadMapConfig(chapters[chapter].map + "_Boss")};
        for (std::size_t at = 0; at < maps.size(); ++at) {
            if (!maps[at])
                continue;
            const MapConfig& map = *maps[at];
            for (const MapRingConfig& ring : map.ringConfigs)
                for (const MapSpawnEntry& spawn : ring.spawns) {
                    if (spawn.type == SpawnType::SubMapEntry && spawn.subMapConfig)
                        maps.push_back(Ref<MapConfig>(spawn.subMapConfig));
                    for (const DropEntry& drop : spawn.drops)
                        give(drop.item.Get(), chapter);
                }
            for (const BoxLootPool* pool : {&map.itemBoxPool, &map.resourceBoxPool, &map.weaponBoxPool})
                for (const BoxLootEntry& entry : pool->entries)
                    give(entry.item.Get(), chapter);
        }
    }
    return found;
}

using Amounts = std::map<std::string, float>;

/// What a recipe's materials come to when every material that a bench makes is made there in turn: ingots become
/// ore and coal, leather hides. Times are left out.
void AddRawMaterials(std::string_view materials, float times, Amounts& raw, int depth)
{
    for (const RecipeIngredient& part : RecipeIngredient::ParseList(materials)) {
        if (part.ItemName.starts_with('{'))
            continue;
        const CraftFormulaConfig* made = DataManager::Find(DataManager::CraftFormulaConfigData(), part.ItemName);
        if (made && made->resultCount > 0 && depth < deepestChain)
            AddRawMaterials(made->materialsRaw, times * static_cast<float>(part.Amount) / made->resultCount, raw,
                            depth + 1);
        else
            raw[part.ItemName] += times * static_cast<float>(part.Amount);
    }
}

/// The carried weight of materials, each at the weight that the backpack counts.
float Weight(const Amounts& materials)
{
    float weight = 0;
    for (const auto& [material, amount] : materials)
        if (const Ref<ItemData> item = PrefabManager::GetItemData(material))
            weight += amount * item->weight;
    return weight;
}

struct Piece {
    std::string name;
    const ItemConfig* row = nullptr;
    float weight = 0;
};

/// What one chapter's benches make: the best piece of each slot, by its worth, and the largest backpack.
struct Gear {
    std::map<std::string, Piece> bySlot;
    float backpack = Hero::DefaultBackpackMaxWeight;
};

/// Every piece of a recipe table, each in every chapter from the first whose maps give all that it is made of and
/// whose equipment bench stands high enough.
template <class Rows>
void AddPieces(const Rows& rows, const std::vector<Chapter>& chapters, const std::map<std::string, int>& dropChapters,
               std::vector<Gear>& gear)
{
    const int count = static_cast<int>(chapters.size());
    for (const auto& [id, recipe] : rows) {
        const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), recipe->name_key);
        if (!row || row->category != "装备" || row->unlockResource.empty() || recipe->resultCount != 1)
            continue;
        Amounts raw;
        AddRawMaterials(recipe->materialsRaw, 1, raw, 0);
        int first = 0;
        for (const auto& [material, amount] : raw) {
            const auto found = dropChapters.find(material);
            first = std::max(first, found == dropChapters.end() ? count : found->second);
        }
        const auto [bench, level] = UnlockConditionExtensions::SplitLevel(recipe->requiredBench);
        const Piece piece{recipe->name_key, row, Weight(raw)};
        for (int chapter = first; chapter < count; ++chapter) {
            if (bench == equipmentBench && level > chapters[chapter].benchLevel)
                continue;
            Gear& made = gear[chapter];
            if (row->unlockResource == "Backpack")
                made.backpack = std::max(made.backpack, Hero::DefaultBackpackMaxWeight +
                                                            HeroInventory::BackpackWeightOf(row->modifiers));
            if (std::ranges::find(outsideSets, row->unlockResource) != outsideSets.end())
                continue;
            auto [slot, added] = made.bySlot.try_emplace(row->unlockResource, piece);
            if (!added && row->price > slot->second.row->price)
                slot->second = piece;
        }
    }
}

} // namespace

/// The gear that each chapter lets the benches make comes home in a few walks: the best craftable piece of every slot
/// (by its worth) weighs, in the ore, hides and wool that its recipe and the recipes of its parts take, at most
/// `mostLoads` loads of the chapter's largest backpack together. A piece belongs to the first chapter whose maps give
/// all that it is made of and whose quests raise the equipment bench to the level that makes it.
RINGPATH_CHECK(EachChaptersGearComesHomeInAFewWalks)
{
    DataManager::Init();
    PrefabManager::LoadPrefabs();
    const std::vector<Chapter> chapters = Chapters();
    const std::map<std::string, int> dropChapters = ChapterOfDrops(chapters);
    std::vector<Gear> gear(chapters.size());
    AddPieces(DataManager::WeaponFormulaConfigData(), chapters, dropChapters, gear);
    AddPieces(DataManager::CraftFormulaConfigData(), chapters, dropChapters, gear);
    for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter) {
        float weight = 0;
        std::string names;
        for (const auto& [slot, piece] : gear[chapter].bySlot) {
            weight += piece.weight;
            names += fmt::format("{}{}", names.empty() ? "" : ", ", piece.name);
        }
        const float loads = weight / gear[chapter].backpack;
        Log::Info("chapter {} ({}, {}_{}): {}; {:.1f} weight, {:.1f} loads of {:.0f}", chapter + 1,
                  chapters[chapter].map, equipmentBench, chapters[chapter].benchLevel, names, weight, loads,
                  gear[chapter].backpack);
        if (loads > mostLoads)
            Log::Error("{}: the chapter's gear ({}) weighs {:.1f} in what it is made of, {:.1f} loads of its largest "
                       "backpack ({:.0f}), more than {:.0f}",
                       chapters[chapter].map, names, weight, loads, gear[chapter].backpack, mostLoads);
    }
}

} // namespace ringpath::check

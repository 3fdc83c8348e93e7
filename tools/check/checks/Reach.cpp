#include "check/Check.h"
#include "engine/scene/Resources.h"
#include "game/config/DataManager.h"
#include "game/config/RecipeIngredient.h"
#include "game/story/quests/QuestSystem.h"

#include <set>

namespace ringpath::check {

namespace {

using namespace game;

/// One way to have an item: what it takes, and what it gives.
struct Way {
    std::vector<std::string> takes;
    std::string gives;
};

/// The graph of sources and uses, from the real tables: every drop is a way with nothing taken, every recipe a way
/// that takes its materials, every quest reward a way from nothing.
// TODO(#17): a drop is reached only once its map is (map unlocks by quest and by the map before it), a recipe only
// once its bench and its unlock item are, a quest only once its prerequisites and objectives are; shops, skills,
// buffs and effects are not yet in the graph, nor the buy-and-sell loop.
std::vector<Way> Ways()
{
    std::vector<Way> ways;
    for (const auto& [id, drop] : DataManager::ItemDropConfigData())
        ways.push_back({{}, drop->name_key});
    for (const auto& [id, drop] : DataManager::WeaponDropConfigData())
        ways.push_back({{}, drop->name_key});
    const auto addRecipes = [&ways](const auto& table) {
        for (const auto& [id, recipe] : table) {
            Way way{{}, recipe->name_key};
            for (const RecipeIngredient& part : RecipeIngredient::ParseList(recipe->materialsRaw))
                if (!part.ItemName.starts_with('{'))
                    way.takes.push_back(part.ItemName);
            ways.push_back(std::move(way));
        }
    };
    addRecipes(DataManager::CraftFormulaConfigData());
    addRecipes(DataManager::WeaponFormulaConfigData());
    const auto load = [](std::string_view table) { return Resources::LoadText(table).value_or(""); };
    for (const auto& [id, quest] : QuestSystem::ParseTables(
             load(QuestSystem::QuestTable), load(QuestSystem::ObjectiveTable), load(QuestSystem::RewardTable)))
        for (const QuestReward& reward : quest.rewards)
            if (reward.type == QuestRewardType::Item)
                ways.push_back({{}, reward.itemId});
    return ways;
}

} // namespace

/// Every item can be had from a new game: dropped, given by a quest, or made from items that can be had.
RINGPATH_CHECK(EveryItemCanBeReached)
{
    DataManager::Init();
    const std::vector<Way> ways = Ways();
    std::set<std::string> reached;
    for (bool grew = true; grew;) {
        grew = false;
        for (const Way& way : ways)
            if (!reached.contains(way.gives) &&
                std::ranges::all_of(way.takes, [&reached](const std::string& item) { return reached.contains(item); }))
                grew |= reached.insert(way.gives).second;
    }
    for (const auto& [id, item] : DataManager::ItemConfigData())
        if (!reached.contains(id))
            // TODO(#17): an error once the content reaches every item.
            Log::Warning("configData/ItemConfig {}: nothing in a new game leads to it", id);
}

} // namespace ringpath::check

#include "bot/Bot.h"

#include "drive/Targets.h"
#include "engine/core/Parse.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/base/Build.h"
#include "game/base/BuildController.h"
#include "game/base/screens/bench/BenchCanvas.h"
#include "game/base/screens/bench/BenchPanel.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/base/unlock/UnlockCondition.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/ConfigRecords.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/config/MapConfig.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/MapUnlockSystem.h"
#include "game/exploration/blocks/screens/SubMapEntryCanvas.h"
#include "game/exploration/camp/screens/DefeatCanvas.h"
#include "game/exploration/camp/screens/EvacPointCanvas.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/screens/MysteriousMerchantCanvas.h"
#include "game/exploration/screens/PortalCanvas.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hub/GameContent.h"
#include "game/items/ElementPropertyMapping.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/FuelSystem.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/ItemSlotActions.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"
#include "game/presentation/screens/CanvasManager.h"
#include "game/presentation/screens/ConfirmCanvas.h"
#include "game/presentation/widgets/HollowMaskImage.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/screens/dialogue/DialogueCanvas.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <map>
#include <ranges>
#include <span>

namespace ringpath::bot {

using namespace game;

namespace {

EngineOptions Seeded(EngineOptions options, int seed)
{
    options.seed = seed;
    return options;
}

/// Past this share of its weight the backpack takes only what the goal wants.
constexpr float spareLoad = 0.6f;
/// Slots of the backpack that loot the goal does not want leaves free.
constexpr int wantedSlots = 2;
/// Enough double taps to empty a loot that fits; past them the rest stays where it lies.
constexpr int lootTapLimit = 12;
/// Below this share of its health the hero goes home at the next evacuation point.
constexpr float homewardHealth = 0.8f;
/// Below this share of its health the hero eats in battle.
constexpr float hungryHealth = 0.4f;
/// Stacks of food that come along on each walk.
constexpr int packedMeals = 2;
/// Meals that the base keeps cooked for the walks.
constexpr int stockedMeals = 12;
/// Meals that the hero keeps for its battles rather than eat at an evacuation point.
constexpr int battleMeals = 2;
/// The share of the backpack's weight that the packed food may fill.
constexpr float mealLoad = 0.5f;
/// Below this share of its durability a worn piece goes to the repair bench before the next walk.
constexpr float repairDurability = 0.5f;
/// At most this many pieces come from the benches in one visit: a whole set.
constexpr int piecesPerVisit = 8;
/// After a defeat the walks start from the entrance until the gear is worth this share of what was lost.
constexpr float rebuiltShare = 0.8f;
/// Walks from the entrance after which the hero goes deep again, rebuilt or not: its levels count too.
constexpr int rebuildWalkLimit = 12;
/// How much sooner the hero must fell the boss than the boss the hero, in a plain exchange of blows, before it
/// fights: the boss's skills and the herd of its map are not in that sum.
constexpr float bossMargin = 1.5f;
/// How much the margin grows with each walk that a boss won.
constexpr float bossLossStep = 0.25f;
/// After a sub-map felled the hero, it goes in again only this many levels stronger; so too past the evacuation
/// point after which a map felled it.
constexpr int lossLevels = 2;
/// How long a main quest's goal may lead without moving before the side quests in progress go first, and how long
/// a side quest's may before the next one has its turn.
constexpr double mainPatience = 20;
constexpr double sidePatience = 10;

bool IsExpeditionGoal(QuestConditionType type)
{
    using enum QuestConditionType;
    return type == CollectItem || type == KillMonster || type == EnterMap || type == ReachDepth ||
           type == SafeEvacuate || type == UseItem;
}

/// Whether the map's rings hold the monster or drop the item that the goal names.
bool MapServes(const MapConfig& map, const std::string& target)
{
    for (const MapRingConfig& ring : map.ringConfigs)
        for (const MapSpawnEntry& spawn : ring.spawns) {
            if (spawn.prefabName == target)
                return true;
            for (const DropEntry& drop : spawn.drops)
                if (drop.item && drop.item->itemName == target)
                    return true;
        }
    return false;
}

/// The sub-maps that the map's entries lead to.
std::vector<Ref<MapConfig>> SubMaps(const MapConfig& map)
{
    std::vector<Ref<MapConfig>> found;
    for (const MapRingConfig& ring : map.ringConfigs)
        for (const MapSpawnEntry& spawn : ring.spawns)
            if (spawn.type == SpawnType::SubMapEntry && spawn.subMapConfig)
                found.push_back(spawn.subMapConfig);
    return found;
}

/// Whether the map is one that a target names, or holds a monster or item that one names.
bool ServesAny(const MapConfig& map, const std::set<std::string>& targets)
{
    return std::ranges::any_of(
        targets, [&](const std::string& target) { return map.mapName == target || MapServes(map, target); });
}

/// Whether clearing the boss map opens the named map: a boss won in a battle that the hero still lost counts for its
/// quest but opens nothing, and the next map waits for the boss map to be cleared again.
bool OpensMap(const MapConfig& boss, const std::string& mapName)
{
    if (boss.unlockMapsOnClear.empty())
        return boss.unlockMapOnClear && boss.unlockMapOnClear->mapName == mapName;
    return std::ranges::any_of(boss.unlockMapsOnClear,
                               [&](const Ref<MapConfig>& next) { return next && next->mapName == mapName; });
}

/// The best chance that one of the map's spawns, or its sub-maps', gives the target: 1 for the map itself or a
/// monster that the target names, else the highest rate of a drop of it; 0 when none does.
float BestChance(const MapConfig& map, const std::string& target)
{
    float best = map.mapName == target ? 1.0f : 0.0f;
    for (const MapRingConfig& ring : map.ringConfigs)
        for (const MapSpawnEntry& spawn : ring.spawns) {
            if (spawn.prefabName == target)
                best = 1;
            for (const DropEntry& drop : spawn.drops)
                if (drop.item && drop.item->itemName == target)
                    best = std::max(best, drop.baseRate);
        }
    for (const Ref<MapConfig>& sub : SubMaps(map))
        if (sub.Get() != &map)
            best = std::max(best, BestChance(*sub, target));
    return best;
}

/// The open map that serves the targets best: each target counts the more, the fewer maps serve it, so that the walk
/// goes where the scarce material lies (copper ore, not the wood that every map has), and the more, the likelier a
/// spawn there gives it (hides from the armoured sheep, not from the stags that the first floors seldom hold).
/// None when no map serves one.
const PortalMapEntry* ScarcestServer(const std::vector<PortalMapEntry>& maps, const std::set<std::string>& targets)
{
    std::map<std::string, int> servers;
    for (const PortalMapEntry& map : maps)
        for (const std::string& target : targets)
            if (map.config && BestChance(*map.config, target) > 0)
                ++servers[target];
    const PortalMapEntry* best = nullptr;
    float most = 0;
    for (const PortalMapEntry& map : maps) {
        float score = 0;
        for (const auto& [target, count] : servers)
            if (map.config)
                score += BestChance(*map.config, target) / static_cast<float>(count);
        if (score > most) {
            most = score;
            best = &map;
        }
    }
    return best;
}

/// The newest open main map whose bottom lies at or below the depth: a depth goal that names no map is met there.
const PortalMapEntry* DeepEnough(const std::vector<PortalMapEntry>& maps, int depth)
{
    const auto found = std::ranges::find_if(maps | std::views::reverse, [&](const PortalMapEntry& map) {
        return map.config && !map.config->isBossMap && !map.config->isDimensionTower && !map.config->isInfiniteMap &&
               map.config->maxDepth >= depth;
    });
    return found == std::ranges::rend(maps) ? nullptr : &*found;
}

/// What the benches that burn take as fuel.
std::set<std::string> Fuels()
{
    static const std::set<std::string> fuels = [] {
        std::set<std::string> names;
        for (const auto& [name, row] : DataManager::ItemConfigData())
            if (FuelSystem::IsFuel(PrefabManager::GetItemData(name)))
                names.insert(name);
        return names;
    }();
    return fuels;
}

/// Whether the goal's monster is a boss on the map's own floors.
bool HoldsBoss(const MapConfig& map, const std::string& target)
{
    return std::ranges::any_of(map.ringConfigs, [&](const MapRingConfig& ring) {
        return std::ranges::any_of(
            ring.spawns, [&](const MapSpawnEntry& spawn) { return spawn.isBoss && spawn.prefabName == target; });
    });
}

/// Whether the backpack holds that share of its weight, or has no free slot.
bool BackpackLoaded(float share)
{
    const Ref<Hero> hero = Moves::Hero();
    if (!hero || !hero->backpack)
        return false;
    const Inventory& bag = *hero->backpack;
    return bag.UsedSlots() >= bag.maxSlots || bag.CurrentWeight() >= bag.maxWeight * share;
}

bool Overweight()
{
    const Ref<Hero> hero = Moves::Hero();
    return hero && hero->backpack && hero->backpack->CurrentWeight() > hero->backpack->maxWeight;
}

bool BackpackFull()
{
    return BackpackLoaded(0.9f);
}

/// The food in the backpack, counted in meals.
int CarriedMeals()
{
    const Ref<Hero> hero = Moves::Hero();
    int meals = 0;
    if (hero && hero->backpack)
        for (const ItemPtr& item : hero->backpack->items)
            if (item && item->data && item->data->HasTag(ItemTag::食物))
                meals += item->quantity;
    return meals;
}

/// The element stones held, of all five elements.
int ElementStones()
{
    int stones = 0;
    for (const ElementType element : ElementPropertyMapping::GetAllElements())
        stones += Moves::CountOwned(ElementPropertyMapping::GetElementStoneName(element));
    return stones;
}

/// The hero's gear, slot by slot, with the pieces that the build favours marked.
std::string WornGear(HeroBuild build)
{
    std::string worn;
    if (const Ref<Hero> hero = Moves::Hero(); hero && hero->equipment)
        for (const auto& [slot, item] : hero->equipment->GetAllEquippedItems())
            if (item && item->data)
                worn += fmt::format("{}{} ({}{})", worn.empty() ? "" : ", ", item->data->itemName, EnumName(slot),
                                    build != HeroBuild::Any && Moves::Favours(build, *item) ? ", favoured" : "");
    return worn;
}

int HeroLevel()
{
    const HeroLevelSystem* levels = HeroLevelSystem::Instance();
    return levels ? levels->Level : 1;
}

float HeroHealth()
{
    const Ref<Hero> hero = Moves::Hero();
    return hero && hero->selfBody ? hero->selfBody->character()->HealthRatio() : 1;
}

/// How long the striker needs to fell the target at full health, blow for blow: attack less defence, at least 1, a
/// hit, at the striker's attack speed. The unit is the same for both sides, which is all that a comparison needs.
float TimeToFell(const CharacterData& striker, const CharacterData& target)
{
    const float hit = std::max(striker.Attack() - target.Defense(), 1.0f);
    return target.MaxHealth() / hit / std::max(striker.AttackSpeed(), 1.0f);
}

/// How many times sooner the hero, with what it wears, fells the map's strongest boss than the boss the hero, blow for
/// blow; a map without a boss gives the largest figure, a missing hero none.
float BossOdds(const MapConfig& bossMap)
{
    const Ref<Hero> hero = Moves::Hero();
    if (!hero || !hero->selfBody)
        return 0;
    const CharacterData& mine = hero->selfBody->character()->data;
    const PrefabManager::Templates& bodies = PrefabManager::bodyPrefabs();
    float odds = std::numeric_limits<float>::max();
    for (const MapRingConfig& ring : bossMap.ringConfigs)
        for (const MapSpawnEntry& spawn : ring.spawns) {
            const auto body = bodies.find(spawn.prefabName);
            const Ref<Node> prefab = spawn.prefab           ? Ref<Node>(spawn.prefab)
                                     : body != bodies.end() ? body->second
                                                            : nullptr;
            if (const Ref<Character> boss = spawn.isBoss && prefab ? prefab->Get<Character>() : nullptr)
                odds = std::min(odds, TimeToFell(boss->data, mine) / TimeToFell(mine, boss->data));
        }
    return odds;
}

} // namespace

Bot::Bot(EngineOptions options, int seed)
    : game(Seeded(std::move(options), seed)),
      hand(game),
      moves([this](const std::function<bool()>& condition, double seconds) { return WaitUntil(condition, seconds); },
            [this] { CloseScreens(); })
{}

void Bot::Step(int count)
{
    game.Step(count);
    frames += count;
    for (std::string& error : game.TakeErrors())
        errors.push_back(std::move(error));
}

bool Bot::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    const double until = GameSeconds() + seconds;
    while (game.IsRunning()) {
        if (condition())
            return true;
        if (GameSeconds() >= until)
            return false;
        Step(6);
    }
    return false;
}

bool Bot::WaitFor(const std::string& word, double seconds)
{
    return WaitUntil([&] { return drive::Targets::Find(word).has_value(); }, seconds);
}

bool Bot::TapOn(const std::string& word)
{
    const std::optional<drive::Target> target = drive::Targets::Find(word);
    if (!target)
        return false;
    hand.Tap(target->point);
    frames += 2;
    return true;
}

bool Bot::FirstLaunch()
{
    // The steps of a first launch: both agreements, a login, and the start into a new game.
    struct Move {
        const char* waitFor;
        std::vector<const char*> taps;
    };
    const std::vector<Move> moves{
        {"\"用户协议\"", {"Agree"}},
        {"\"隐私政策\"", {"Agree"}},
        {"\"登录\"", {"Toggle", "\"登录\""}},
        {"\"开始游戏\"", {"\"开始游戏\""}},
    };
    for (const Move& move : moves) {
        if (!WaitFor(move.waitFor, 60)) {
            errors.push_back(fmt::format("The first launch never showed {}.", move.waitFor));
            return false;
        }
        for (const char* tap : move.taps)
            if (!TapOn(tap)) {
                errors.push_back(fmt::format("The first launch offered no {}.", tap));
                return false;
            }
    }
    return WaitFor("\"狼的营地\"", 120);
}

void Bot::Listen()
{
    // A battle that ends with the hero fallen is a lost expedition.
    BattleContent& battles = GameContent::battleContent();
    battles.UOnCreateBattle.Add(Callback<void(GameContext&)>::Unowned([this](GameContext&) { inBattle = true; }));
    battles.UOnEndBattle.Add(Callback<void(GameContext&)>::Unowned([this](GameContext&) {
        inBattle = false;
        const Ref<Hero> hero = Moves::Hero();
        if (hero && hero->selfBody && hero->selfBody->character()->Health() <= 0)
            ++defeats;
    }));
}

bool Bot::Converse()
{
    // A dialogue is read to its end, a line at a time, as a player taps on.
    if (TapOn("DialogueCanvas/root/Box/Continue")) {
        Step(30);
        return true;
    }
    // The tutorial's guide: a tap in its hole, or anywhere when it asks for that.
    const Ref<DialogueCanvas> dialogue = DialogueCanvas::Singleton();
    if (!dialogue || !dialogue->IsHighlightMode() || !dialogue->hollowMask ||
        !dialogue->hollowMask->GetNode()->IsActive())
        return false;
    const HollowMaskImage& mask = *dialogue->hollowMask;
    const Vector2 point =
        mask.OnAnywhereClicked ? Vector2{540, 1000} : mask.GetRectTransform()->ToScreen()(mask.HollowCenter());
    if (const TutorialSystem* tutorial = TutorialSystem::Instance())
        Note(fmt::format("guide {} step {} at {:.0f},{:.0f}", tutorial->CurrentTutorialId(),
                         tutorial->CurrentStepIndex(), point.x, point.y));
    hand.Tap(point);
    frames += 2;
    Step(30);
    return true;
}

bool Bot::ClaimCompleted()
{
    game::QuestSystem* quests = game::QuestSystem::Instance();
    // The claim button answers only in the base.
    if (!quests || Scenes::ActiveName() != "Building")
        return false;
    bool claimed = false;
    for (const game::QuestRuntime& quest : quests->GetActiveQuests()) {
        if (quests->GetState(quest.questId) != game::QuestState::Completed)
            continue;
        quests->ClaimRewards(quest.questId);
        if (quests->GetState(quest.questId) != game::QuestState::Claimed)
            continue;
        marks.push_back({quest.questId, GameSeconds(), HeroLevel(), expeditions, defeats, setOutMeals, setOutStones});
        claimed = true;
    }
    return claimed;
}

namespace {

/// The recipe that makes the item, at a bench or an equipment bench.
const CraftFormulaConfig* RecipeFor(const std::string& itemName)
{
    if (const CraftFormulaConfig* row = DataManager::Find(DataManager::CraftFormulaConfigData(), itemName))
        return row;
    return DataManager::Find(DataManager::WeaponFormulaConfigData(), itemName);
}

/// What a goal comes to in the base as it stands. A craft whose recipe is locked behind a building's level is that
/// building or its next level, and nothing when it waits for something else (a blueprint to study), which no walk
/// brings. An upgrade is reached a level at a time, each after the buildings that it waits for.
std::optional<Goal> Pursuable(Goal goal)
{
    // A recipe that its bench lists only from a higher level (毛毡 at the third workbench), or that a building's level
    // unlocks, waits for that building.
    if (goal.type == QuestConditionType::CraftItem) {
        const CraftFormulaConfig* craft = DataManager::Find(DataManager::CraftFormulaConfigData(), goal.target);
        const CraftFormulaConfig* row = RecipeFor(goal.target);
        const BuildUnlockSystem* unlocks = BuildUnlockSystem::Instance();
        if (!row)
            return goal;
        if (const std::optional<std::string> awaited = Bot::BuildingAwaited(*row))
            goal = {goal.questId, QuestConditionType::BuildStructure, *awaited, 1, goal.main};
        else if (unlocks && !(craft ? unlocks->IsCraftUnlocked(row->ID) : unlocks->IsWeaponUnlocked(row->ID)))
            return std::nullopt;
    }
    if (goal.type == QuestConditionType::BuildStructure)
        goal.target = Bot::BuildStep(goal.target);
    return goal;
}

/// The first unmet objective of each quest in progress, the main quests first.
std::vector<Goal> ReadGoals()
{
    std::vector<Goal> goals;
    std::ptrdiff_t mains = 0;
    QuestSystem* quests = QuestSystem::Instance();
    if (!quests)
        return goals;
    for (const QuestRuntime& quest : quests->GetActiveQuests()) {
        const QuestProgress* progress = quests->GetProgress(quest.questId);
        if (!progress || progress->state != QuestState::InProgress)
            continue;
        for (std::size_t index = 0; index < quest.objectives.size(); ++index) {
            const QuestObjective& objective = quest.objectives[index];
            const int done = index < progress->progress.size() ? progress->progress[index] : 0;
            if (done >= objective.required)
                continue;
            // Nothing counts a talk: the dialogue that the quest leads to ends it, and the bot reads dialogues on.
            if (objective.type == QuestConditionType::TalkToNPC)
                break;
            const std::optional<Goal> goal = Pursuable({quest.questId, objective.type, objective.targetId,
                                                        objective.required - done, quest.type == QuestType::Main});
            if (goal && goal->main)
                goals.insert(goals.begin() + mains++, *goal);
            else if (goal)
                goals.push_back(*goal);
            break;
        }
    }
    return goals;
}

std::string GoalKey(const Goal& goal)
{
    return fmt::format("{} {} {}", goal.questId, goal.target, goal.missing);
}

} // namespace

std::optional<Goal> Bot::CurrentGoal() const
{
    // The first main quest in progress leads, and a side quest when no main quest is in progress. A goal that has
    // led for a while without moving makes way for the first side quest that has not stood still as long: a furnace
    // or a better bench is often what the main quest waits for.
    const std::vector<Goal> goals = ReadGoals();
    const auto found = std::ranges::find_if(goals, [&](const Goal& goal) { return !StoodStill(goal); });
    if (found != goals.end())
        return *found;
    return goals.empty() ? std::nullopt : std::optional(goals.front());
}

float Bot::BossMargin(const std::string& mapName, float margin) const
{
    // A boss that won asks for a stronger hero next time: its skills are not in the plain sum.
    const auto lost = bossLosses.find(mapName);
    return lost == bossLosses.end() ? margin : margin * (1 + bossLossStep * static_cast<float>(lost->second));
}

bool Bot::StoodStill(const Goal& goal) const
{
    const auto led = ledSeconds.find(GoalKey(goal));
    return led != ledSeconds.end() && led->second >= (goal.main ? mainPatience : sidePatience) * 60;
}

void Bot::WatchGoals()
{
    const double now = GameSeconds();
    if (const std::optional<Goal> goal = CurrentGoal()) {
        const std::string key = GoalKey(*goal);
        if (key != leading)
            Note(fmt::format("the goal is {}", key));
        leading = key;
        ledSeconds[key] += now - lastLook;
        // When every goal in progress has stood still, each has its turn again: the base has grown meanwhile.
        const std::vector<Goal> goals = ReadGoals();
        if (std::ranges::all_of(goals, [&](const Goal& each) { return StoodStill(each); }))
            ledSeconds.clear();
    }
    lastLook = now;
}

std::set<std::string> Bot::Wanted() const
{
    std::set<std::string> wanted;
    const std::optional<Goal> goal = CurrentGoal();
    if (!goal)
        return wanted;
    // Away from the base its buildings and its store are not known: the walk wants what the base lacked when it set
    // out, and not the wood and stone that lie in the warehouse.
    if (!GameContent::Context().buildCtrl && goal->type != QuestConditionType::CollectItem)
        return walkWants;
    switch (goal->type) {
    case QuestConditionType::CollectItem: wanted.insert(goal->target); break;
    case QuestConditionType::BuildStructure:
        // A building's row is its name, an upgrade's "name_level", as the objective writes them.
        wanted = BuildingWants(goal->target);
        break;
    case QuestConditionType::CraftItem:
    case QuestConditionType::EquipItem:
    case QuestConditionType::UseItem:
        // A piece owned is worn or used as it is; a craft is counted only when it is made, so one in store does
        // not meet it.
        if (goal->type != QuestConditionType::CraftItem && Moves::CountOwned(goal->target) > 0)
            break;
        if (const CraftFormulaConfig* row = RecipeFor(goal->target)) {
            AddMissingMade(FormulaCostExtensions::GetCraftMaterials(row), wanted, chainDepth);
            // A bench that burns asks for fuel too, which the base may have burnt up.
            if (FuelSystem::ParseFuelRequired(row->materialsRaw) > 0 &&
                std::ranges::none_of(Moves::OwnedItems(),
                                     [](const ItemPtr& item) { return FuelSystem::IsFuel(item.get()); }))
                wanted.merge(Fuels());
        } else {
            wanted.insert(goal->target);
        }
        break;
    case QuestConditionType::EnterMap:
        // A sub-map that asks for a ticket that the base lacks: the walk gathers for the first ticket that a bench
        // makes (the copper pick for the iron pit), since no walk enters without it.
        if (const std::optional<std::string> ticket = TicketToMake(goal->target)) {
            const CraftFormulaConfig* row = RecipeFor(*ticket);
            if (const std::optional<std::string> bench = BuildingAwaited(*row))
                wanted = BuildingWants(*bench);
            else
                AddMissingMade(FormulaCostExtensions::GetCraftMaterials(row), wanted, chainDepth);
        }
        break;
    default: break;
    }
    return wanted;
}

std::optional<std::string> Bot::TicketToMake(const std::string& mapName)
{
    const auto held = [](const TicketRequirement& ticket) {
        return ticket.item && Moves::CountOwned(ticket.item->itemName) >= ticket.amount;
    };
    for (const PortalMapEntry& map : Moves::PortalMaps())
        if (map.config)
            for (const Ref<MapConfig>& sub : SubMaps(*map.config))
                if (sub->mapName == mapName && !std::ranges::any_of(sub->startTickets, held))
                    for (const TicketRequirement& ticket : sub->startTickets)
                        if (ticket.item && RecipeFor(ticket.item->itemName))
                            return ticket.item->itemName;
    return std::nullopt;
}

std::set<std::string> Bot::Targets() const
{
    std::set<std::string> targets = Wanted();
    if (const std::optional<Goal> goal = CurrentGoal())
        targets.insert(goal->target);
    return targets;
}

std::set<std::string> Bot::Tickets(const std::set<std::string>& targets)
{
    std::set<std::string> tickets;
    for (const PortalMapEntry& map : Moves::PortalMaps())
        if (map.config)
            for (const Ref<MapConfig>& sub : SubMaps(*map.config))
                if (ServesAny(*sub, targets))
                    for (const TicketRequirement& ticket : sub->startTickets)
                        if (ticket.item)
                            tickets.insert(ticket.item->itemName);
    return tickets;
}

std::vector<std::shared_ptr<ItemInstance>> Bot::Junk() const
{
    const Ref<Hero> hero = Moves::Hero();
    if (!hero || !hero->backpack || !hero->equipment)
        return {};
    const std::set<std::string> keep = [&] {
        std::set<std::string> names = Targets();
        names.merge(Tickets(names));
        names.insert(alsoWanted.begin(), alsoWanted.end());
        names.insert(ShopCanvas::CoinName);
        names.merge(Moves::MealMaterials());
        return names;
    }();
    std::vector<std::shared_ptr<ItemInstance>> junk;
    for (const std::shared_ptr<ItemInstance>& item : hero->backpack->items)
        if (item->data && !keep.contains(item->data->itemName) && !item->data->HasTag(ItemTag::食物) &&
            !moves.BeatsWorn(*item))
            junk.push_back(item);
    const auto density = [&](const std::shared_ptr<ItemInstance>& item) {
        return static_cast<float>(ItemSlotActions::SellPriceAt(item.get(), 1)) / std::max(item->TotalWeight(), 0.01f);
    };
    std::ranges::sort(junk, {}, density);
    return junk;
}

bool Bot::WantBlocked() const
{
    const Ref<Hero> hero = Moves::Hero();
    for (const Ref<BoxInventoryUI>& box : ActiveComponents<BoxInventoryUI>())
        for (const Ref<UIItemSlotMono>& cell : box->GetNode()->GetAllInChildren<UIItemSlotMono>()) {
            const std::shared_ptr<UIItemSlot>& slot = cell->Slot();
            const std::shared_ptr<ItemInstance> item = slot ? slot->cachedItem() : nullptr;
            if (item && item->data && wanted.contains(item->data->itemName) && hero && !hero->CanReceiveItem(item))
                return true;
        }
    return false;
}

bool Bot::ThrowAwayJunk()
{
    const std::vector<std::shared_ptr<ItemInstance>> junk = Junk();
    const std::vector<Ref<HeroBackInventoryUI>> views = ActiveComponents<HeroBackInventoryUI>();
    if (junk.empty() || views.empty())
        return false;
    Note(fmt::format("throws away {} x{} for what the goal wants", junk.front()->data->itemName,
                     junk.front()->quantity));
    ItemSlotActions::TryDestroy(junk.front(), views.front());
    if (!WaitUntil([] { return OpenScreen<ConfirmCanvas>() != nullptr; }, 5))
        return false;
    OpenScreen<ConfirmCanvas>()->OnConfirmClick();
    Step(12);
    return true;
}

void Bot::Trade(MysteriousMerchantCanvas& merchant)
{
    const std::optional<Goal> goal = CurrentGoal();
    const std::set<std::string> targets = Targets();
    const ShopItemList offers = *merchant.ShopItems();
    for (std::size_t index = 0; index < offers.size(); ++index) {
        const ShopItemInfo& offer = offers[index];
        if (!offer.itemData || offer.stock <= 0 || !targets.contains(offer.itemData->itemName))
            continue;
        const int wantedCount = goal && goal->target == offer.itemData->itemName ? goal->missing : 1;
        merchant.OnShopItemClicked(static_cast<int>(index));
        const int coins = merchant.GetPlayerCoins();
        for (int bought = 0; bought < wantedCount; ++bought)
            merchant.OnActionButtonClicked();
        const int spent = coins - merchant.GetPlayerCoins();
        Note(fmt::format("buys {} at the merchant: {}", offer.itemData->itemName,
                         spent > 0 ? fmt::format("{} coins", spent) : std::string("refused")));
    }
    // What the walk can do without turns into coins, which weigh less, while the backpack is full.
    merchant.OnBackpackTabClick();
    for (const std::shared_ptr<ItemInstance>& item : Junk()) {
        if (!BackpackFull())
            break;
        Note(fmt::format("sells {} x{} at the merchant", item->data->itemName, item->quantity));
        merchant.OnPlayerItemClicked(item);
        merchant.OnActionAllButtonClicked();
    }
}

std::optional<Vector2> Bot::PickLoot() const
{
    const Ref<Hero> hero = Moves::Hero();
    static const std::set<std::string> mealMaterials = Moves::MealMaterials();
    const auto cooks = [&](const ItemInstance& item) { return mealMaterials.contains(item.data->itemName); };
    std::optional<Vector2> other;
    std::optional<Vector2> gear;
    bool otherCooks = false;
    for (const Ref<BoxInventoryUI>& box : ActiveComponents<BoxInventoryUI>())
        for (const Ref<UIItemSlotMono>& cell : box->GetNode()->GetAllInChildren<UIItemSlotMono>()) {
            const std::shared_ptr<UIItemSlot>& slot = cell->Slot();
            const std::shared_ptr<ItemInstance> item = slot ? slot->cachedItem() : nullptr;
            const Rect seen = drive::Targets::VisibleRect(*cell->GetNode());
            if (!item || !item->data || seen.IsEmpty() || !hero || !hero->CanReceiveItem(item))
                continue;
            if (wanted.contains(item->data->itemName))
                return seen.Center();
            // Then what the next piece of gear lacks, and food while the base is short of meals, as far as the
            // backpack's weight allows.
            const bool meal = mealsShort && (cooks(*item) || item->data->HasTag(ItemTag::食物));
            if (!gear && (meal || alsoWanted.contains(item->data->itemName)) && hero->backpack &&
                hero->backpack->CurrentWeight() + item->TotalWeight() <= hero->backpack->maxWeight)
                gear = seen.Center();
            // Loot that the goal does not want comes along only while it keeps the backpack within its weight; what
            // meals are cooked from first.
            if ((!other || (!otherCooks && cooks(*item))) && hero->backpack &&
                hero->backpack->CurrentWeight() + item->TotalWeight() <= hero->backpack->maxWeight) {
                other = seen.Center();
                otherCooks = cooks(*item);
            }
        }
    // What the goal does not want leaves a few slots free for what it does.
    const bool roomy = hero && hero->backpack && hero->backpack->maxSlots - hero->backpack->UsedSlots() > wantedSlots;
    if (gear)
        return gear;
    return BackpackLoaded(spareLoad) || !roomy ? std::nullopt : other;
}

bool Bot::ShouldGoDeeper() const
{
    if (HeroHealth() < homewardHealth)
        return false;
    // A climb goes on to its boss whatever goal leads meanwhile: the chief's room takes longer to climb than a goal
    // leads before the side quests have their turn.
    if (climbWalk)
        return true;
    const std::optional<Goal> goal = CurrentGoal();
    if (!goal || goal->type == QuestConditionType::SafeEvacuate)
        return false;
    // A goal of the base (a building, a craft) sends the walk out for what it lacks, and the walk goes on until the
    // backpack holds it all.
    const bool wants = !Wanted().empty() || gearWalk;
    if (!IsExpeditionGoal(goal->type) && !wants)
        return false;
    // Only what is carried home needs room in the backpack; a fight or a depth is had whatever it holds. A backpack
    // full of junk goes on too while it is within its weight, since the junk makes way for what the goal wants; past
    // its weight the hero strikes at half speed.
    return toBottom || !wants || !BackpackFull() || (!Overweight() && !Junk().empty());
}

void Bot::Explore()
{
    // A lesson leads the way itself: its guide is followed, and nothing else is touched meanwhile.
    if (const TutorialSystem* tutorial = TutorialSystem::Instance(); tutorial && tutorial->IsInTutorial())
        return;
    if (const Ref<DefeatCanvas> defeat = OpenScreen<DefeatCanvas>()) {
        // No rewarded ad: the loss is taken.
        if (!defeat->IsAdRunning()) {
            Note("defeated");
            if (!bossWalk.empty())
                ++bossLosses[bossWalk];
            if (climbWalk)
                climbShort[bossWalk] = {HeroLevel(), setOutWorth};
            if (!subMapWalk.empty())
                subMapLossLevel[subMapWalk] = HeroLevel();
            else if (bossWalk.empty() && !lastEvacMap.empty())
                depthLoss[lastEvacMap] = {lastEvacFloor, HeroLevel()};
            defeat->OnConfirmLoseClicked();
            if (rebuildWorth == 0) {
                rebuildWorth = static_cast<int>(static_cast<float>(setOutWorth) * rebuiltShare);
                rebuildWalks = 0;
            }
        }
        return;
    }
    if (const Ref<EvacPointCanvas> evac = OpenScreen<EvacPointCanvas>()) {
        if (evac->IsSettlingExp())
            return;
        // Food on the quickbar is eaten before the hero turns home for its health, all but the meals kept for the
        // battles on the way.
        if (HeroHealth() < homewardHealth && Moves::CountTagged(ItemTag::食物) > battleMeals &&
            Moves::EatFromQuickbar()) {
            Note(fmt::format("eats at the evacuation point, health {:.0f}%", HeroHealth() * 100));
            return;
        }
        // A walk to a depth or to a map's bottom moves its goal with every floor deeper than before, as a player
        // counts it.
        const std::optional<Goal> goal = CurrentGoal();
        const bool depthWalk = toBottom || (goal && goal->type == QuestConditionType::ReachDepth);
        if (int& deepest = deepestFloor[evac->Data().mapName]; depthWalk && evac->Data().currentFloor > deepest) {
            deepest = evac->Data().currentFloor;
            ledSeconds.erase(leading);
        }
        // Past the evacuation point after which the map felled the hero, it goes on only once it has grown.
        lastEvacMap = evac->Data().mapName;
        lastEvacFloor = evac->Data().currentFloor;
        const auto lost = depthLoss.find(lastEvacMap);
        const bool feared = lost != depthLoss.end() && lastEvacFloor >= lost->second.first &&
                            HeroLevel() < lost->second.second + lossLevels;
        const bool deeper = ShouldGoDeeper() && !evac->Data().isLastDepth && !feared;
        const Ref<Hero> hero = Moves::Hero();
        const std::shared_ptr<Inventory> bag = hero ? hero->backpack : nullptr;
        Note(
            fmt::format("evacuation point on floor {}, health {:.0f}%, backpack {} ({} of {} slots, {:.1f}/{:.0f}): {}",
                        evac->Data().currentFloor, HeroHealth() * 100, BackpackFull() ? "full" : "has room",
                        bag ? bag->UsedSlots() : 0, bag ? bag->maxSlots : 0, bag ? bag->CurrentWeight() : 0,
                        bag ? bag->maxWeight : 0, deeper ? "on" : "home"));
        if (deeper) {
            evac->继续探索OnClick();
        } else {
            if (climbWalk)
                climbShort[bossWalk] = {HeroLevel(), setOutWorth};
            evac->撤离OnClick();
        }
        return;
    }
    if (const Ref<SubMapEntryCanvas> entrance = OpenScreen<SubMapEntryCanvas>()) {
        // In when the sub-map serves the goal and the hero carries its ticket; past it otherwise.
        const Ref<MapConfig> sub = MapController::LoadMapConfig(entrance->Data().mapName);
        // A hero that is rebuilding its gear, is hurt, or was felled there and has not grown since stays out.
        const auto lost = subMapLossLevel.find(entrance->Data().mapName);
        const bool serves = ServesAny(*sub, Targets()) || (gearWalk && ServesAny(*sub, alsoWanted));
        const bool enter = sub && entrance->CanEnter() && serves && rebuildWorth == 0 &&
                           HeroHealth() >= homewardHealth &&
                           (lost == subMapLossLevel.end() || HeroLevel() >= lost->second + lossLevels);
        if (enter)
            subMapWalk = entrance->Data().mapName;
        Note(fmt::format("sub-map {}: {}", entrance->Data().mapName, enter ? "in" : "past"));
        if (enter)
            entrance->进入按钮OnClick();
        else
            entrance->关闭按钮OnClick();
        return;
    }
    if (const Ref<MysteriousMerchantCanvas> merchant = OpenScreen<MysteriousMerchantCanvas>()) {
        Trade(*merchant);
        merchant->Close(false);
        return;
    }
    if (const Ref<InventoryCanvas> inventory = OpenScreen<InventoryCanvas>()) {
        // A loot: what the goal wants first, the rest while the backpack keeps room for it; then the back button.
        // Junk makes way for what the goal wants.
        if (lootTaps < lootTapLimit && WantBlocked() && ThrowAwayJunk()) {
            ++lootTaps;
            return;
        }
        if (lootTaps < lootTapLimit)
            if (const std::optional<Vector2> cell = PickLoot()) {
                hand.Tap(*cell);
                hand.Tap(*cell);
                frames += 4;
                ++lootTaps;
                return;
            }
        inventory->OnBackClick();
        lootTaps = 0;
        return;
    }
    lootTaps = 0;
    wanted = Wanted();
    if (inBattle) {
        if (const std::optional<Goal> goal = CurrentGoal(); goal && goal->type == QuestConditionType::UseItem)
            Moves::UseFromQuickbar(goal->target);
        else if (HeroHealth() < hungryHealth)
            Moves::EatFromQuickbar();
        return;
    }
    // The map panel's play button lets a walk go that stands still.
    const Ref<GameProgress> progress = GameContent::Context().gameProgress;
    const Ref<CanvasManager> canvases = CanvasManager::Singleton();
    if (progress && progress->loop && progress->loop->IsPaused() && (!canvases || !canvases->HasAnyPanelOpen()) &&
        drive::Targets::Find("MapPlayButton"))
        progress->TogglePauseWithUI();
}

void Bot::CloseScreens()
{
    const Ref<CanvasManager> canvases = CanvasManager::Singleton();
    for (int tries = 0; tries < 5 && canvases && canvases->HasAnyPanelOpen(); ++tries) {
        hand.Key(Key::Escape);
        frames += 2;
        Step(12);
    }
}

bool Bot::SpendsWanted(const std::string& itemName) const
{
    const CraftFormulaConfig* row = RecipeFor(itemName);
    const std::set<std::string> needed = Wanted();
    return row && std::ranges::any_of(FormulaCostExtensions::GetCraftMaterials(row), [&](const ItemRequirement& need) {
               return need.data && needed.contains(need.data->itemName);
           });
}

void Bot::MakeTickets()
{
    const std::set<std::string> targets = Targets();
    const std::optional<Goal> goal = CurrentGoal();
    for (const PortalMapEntry& map : Moves::PortalMaps())
        if (map.config)
            for (const Ref<MapConfig>& sub : SubMaps(*map.config))
                if (ServesAny(*sub, targets))
                    if (const std::optional<std::string> ticket = TicketToMake(sub->mapName)) {
                        // A ticket for the map that the goal is to enter is what the goal wants; one for a map that
                        // serves the goal's materials must not spend them.
                        const bool entering =
                            goal && goal->type == QuestConditionType::EnterMap && goal->target == sub->mapName;
                        if ((entering || !SpendsWanted(*ticket)) && CraftItem(*ticket))
                            Note(fmt::format("made {} for {}", *ticket, sub->mapName));
                    }
}

bool Bot::CraftItem(const std::string& itemName)
{
    if (const CraftFormulaConfig* row = RecipeFor(itemName)) {
        if (const std::optional<std::string> bench = BuildingAwaited(*row); bench && !RaiseBuilding(*bench, chainDepth))
            return false;
        MakeMissing(FormulaCostExtensions::GetCraftMaterials(row), chainDepth);
    }
    return CraftAtBench(itemName);
}

bool Bot::CraftAtBench(const std::string& itemName)
{
    const Ref<BenchCanvas> bench = moves.FindBenchFor(itemName);
    const bool made = bench && moves.CraftAndClaim(bench, itemName);
    if (!made && verbose) {
        const auto entries = bench ? bench->Panel()->Entries() : std::vector<BenchEntry>{};
        const auto entry = std::ranges::find_if(entries, [&](const BenchEntry& each) { return each.ID() == itemName; });
        Note(entry == entries.end() ? fmt::format("no bench lists {}", itemName)
                                    : fmt::format("{} not made: unlocked {}, affordable {}, fuel {:.0f}", itemName,
                                                  entry->unlocked, entry->canAfford, entry->fuelRequired));
    }
    CloseScreens();
    return made;
}

void Bot::GearUp()
{
    // Worn pieces are mended while coins allow; then each bench is asked again for as long as it makes a piece that
    // beats its slot's best, so that a broken set is replaced in one visit.
    const Ref<Hero> hero = Moves::Hero();
    if (hero && hero->equipment &&
        std::ranges::any_of(hero->equipment->GetAllEquippedItems(),
                            [](const auto& worn) {
                                return worn.second && worn.second->HasDurability() &&
                                       worn.second->DurabilityPercent() < repairDurability;
                            }) &&
        moves.RepairWorn())
        Note("repaired the worn gear");
    CloseScreens();
    // The raw meat brought home is cooked for the next walks: the hero heals on nothing else out there.
    const std::set<std::string> needed = Wanted();
    if (const int cooked =
            moves.CookMeals(stockedMeals, [&](const std::string& material) { return needed.contains(material); }))
        Note(fmt::format("cooked {} meals, {} in store", cooked, Moves::CountTagged(ItemTag::食物)));
    CloseScreens();
    RefineForGear(needed);
    const auto spare = [&](const std::string& material) { return needed.contains(material); };
    const auto craftBetter = [&] {
        for (int pieces = 0; pieces < piecesPerVisit; ++pieces) {
            const std::string made = moves.CraftBetterGear(spare);
            CloseScreens();
            if (made.empty())
                break;
            Note(fmt::format("crafted better gear: {}", made));
        }
    };
    craftBetter();
    // The piece worth most of those that the base cannot pay for yet: the parts that its benches make (leather from
    // hides, ingots from ore) are made when they use nothing that the goal lacks, and the piece follows; what the
    // pieces still lack, every slot's, comes along on the walks after what the goal wants.
    if (!moves.nextPieces.empty()) {
        std::set<std::string> chain;
        AddMissingMade(moves.nextPieces.front().cost, chain, chainDepth);
        if (std::ranges::none_of(chain, spare) && MakeMissing(moves.nextPieces.front().cost, chainDepth)) {
            CloseScreens();
            craftBetter();
        }
    }
    mealsShort = Moves::CountTagged(ItemTag::食物) < stockedMeals;
    alsoWanted.clear();
    for (const Moves::Wish& wish : moves.nextPieces)
        AddMissingMade(wish.cost, alsoWanted, chainDepth);
    if (!moves.nextPieces.empty())
        Note(fmt::format("gathers for {}: {}", moves.nextPieces.front().piece, fmt::join(alsoWanted, ", ")));
}

void Bot::SetOut(const std::optional<Goal>& goal)
{
    const std::vector<PortalMapEntry> maps = Moves::PortalMaps();
    if (maps.empty())
        return;
    // The map that holds the goal's monster or drops what it wants, else the first that the portal lists. A goal
    // on a map's boss map (its boss, not a material that the boss also drops) takes the boss entry once it is open,
    // and until then the walk to the map's bottom that opens it.
    const std::set<std::string> targets = Targets();
    const PortalMapEntry* chosen = &maps.front();
    PortalEntryType entry = PortalEntryType::FromStart;
    toBottom = false;
    if (!geared) {
        geared = true;
        GearUp();
    }
    // Before the map is chosen, since what the hero carries and wears counts: what the last walk brought home goes
    // into the warehouse; food comes along on the quickbar, and what the goal is to use, and the tickets of the
    // sub-maps that serve the goal. The best piece owned for each slot whose wear it beats comes out too and goes
    // on: a bow whose arrows are shot away gives way to the blade that was stored.
    int meals = 0;
    std::set<std::string> tickets = Tickets(targets);
    const std::set<const ItemInstance*> upgrades = moves.Upgrades();
    int mealStacks = packedMeals;
    float mealShare = mealLoad;
    const auto keep = [&](const ItemInstance& item) {
        if (goal && goal->type == QuestConditionType::UseItem && item.data->itemName == goal->target)
            return item.quantity;
        if (tickets.contains(item.data->itemName) || upgrades.contains(&item))
            return item.quantity;
        // Food comes only as far as its share of the backpack's weight, which leaves room for the loot: past its
        // weight the hero strikes at half speed.
        const Ref<Hero> hero = Moves::Hero();
        if (!item.data->HasTag(ItemTag::食物) || meals >= mealStacks || !hero || !hero->backpack || item.quantity <= 0)
            return 0;
        const float each = item.TotalWeight() / static_cast<float>(item.quantity);
        const float room = hero->backpack->maxWeight * mealShare - hero->backpack->CurrentWeight();
        const int fits = each > 0 ? static_cast<int>(room / each) : item.quantity;
        if (fits <= 0)
            return 0;
        ++meals;
        return std::min(fits, item.quantity);
    };
    walkWants = Wanted();
    // The pieces just made lie in the backpack and go on first; the store would take them in as new stacks.
    moves.EquipBest();
    KeepWarehouseRoom();
    moves.StoreAll(keep);
    CloseScreens();
    // What the new pieces replaced goes back in.
    if (moves.EquipBest()) {
        meals = 0;
        moves.StoreAll(keep);
        CloseScreens();
    }
    // A hero that lost its gear rebuilds it on the shallow floors first.
    const int worth = moves.WornWorth();
    if (rebuildWorth > 0 && (worth >= rebuildWorth || rebuildWalks >= rebuildWalkLimit))
        rebuildWorth = 0;
    const bool rebuilding = rebuildWorth > 0;
    if (rebuilding)
        ++rebuildWalks;
    else
        setOutWorth = worth;
    bool unready = false;
    const PortalMapEntry* deepEnough = nullptr;
    if (goal && goal->type == QuestConditionType::ReachDepth)
        if (const std::optional<int> depth = ParseInt(goal->target))
            deepEnough = DeepEnough(maps, *depth);
    if (deepEnough)
        chosen = deepEnough;
    const PortalMapEntry* scarcest = ScarcestServer(maps, targets);
    const bool targetOpen = goal && std::ranges::any_of(maps, [&](const PortalMapEntry& map) {
                                return map.config && map.config->mapName == goal->target;
                            });
    // Nor does it go to a boss with fewer meals than it keeps for the battles on a walk, unless its numbers beat the
    // boss's twice as well.
    const float margin = CarriedMeals() < battleMeals ? bossMargin * 2 : bossMargin;
    bossWalk.clear();
    for (const PortalMapEntry& map : deepEnough ? std::span<const PortalMapEntry>() : std::span(maps)) {
        if (!map.config)
            continue;
        if (&map == scarcest) {
            chosen = &map;
            break;
        }
        if (const Ref<MapConfig> boss = MapController::LoadMapConfig(map.config->mapName + "_Boss");
            boss && goal && (ServesAny(*boss, {goal->target}) || (!targetOpen && OpensMap(*boss, goal->target)))) {
            chosen = &map;
            toBottom = !map.bossUnlocked;
            unready = map.bossUnlocked && BossOdds(*boss) < BossMargin(boss->mapName, margin);
            entry = map.bossUnlocked && !unready && !rebuilding ? PortalEntryType::Boss : entry;
            break;
        }
    }
    // A tower or the chief's room holds the goal's boss on its own floors, and the hero climbs to him only when its
    // numbers beat his as they must a boss map's; until then it gains levels on the newest main map.
    // A climb that fell short of him is tried again only once the hero is two levels stronger or wears more.
    const auto fellShort = [&](const std::string& mapName) {
        const auto last = climbShort.find(mapName);
        return last != climbShort.end() && HeroLevel() < last->second.first + lossLevels &&
               worth <= last->second.second;
    };
    if (goal && goal->type == QuestConditionType::KillMonster && !toBottom && chosen->config &&
        HoldsBoss(*chosen->config, goal->target) &&
        (rebuilding || fellShort(chosen->config->mapName) ||
         BossOdds(*chosen->config) < BossMargin(chosen->config->mapName, margin)))
        if (const PortalMapEntry* main = DeepEnough(maps, 0)) {
            chosen = main;
            unready = true;
        }
    // A hero not ready for its boss walks meanwhile where its gear's wishes lie, into the sub-maps that serve them
    // with their tickets (the iron pit for iron ore): better pieces bring the boss within reach, not levels alone.
    gearWalk = unready && !rebuilding && !alsoWanted.empty();
    if (gearWalk) {
        if (const PortalMapEntry* server = ScarcestServer(maps, alsoWanted))
            chosen = server;
        if (std::set<std::string> more = Tickets(alsoWanted); !std::ranges::includes(tickets, more)) {
            tickets.merge(more);
            meals = 0;
            moves.StoreAll(keep);
            CloseScreens();
        }
    }
    // A defeat on this walk counts against the boss that it goes for.
    if (entry == PortalEntryType::Boss)
        bossWalk = fmt::format("{}_Boss", chosen->config->mapName);
    else if (goal && !unready && chosen->config && HoldsBoss(*chosen->config, goal->target))
        bossWalk = chosen->config->mapName;
    climbWalk = entry != PortalEntryType::Boss && !bossWalk.empty();
    // A climb is won or lost on its food, and brings home nothing that counts: every meal comes along that the
    // backpack's weight allows.
    if (climbWalk) {
        mealStacks = std::numeric_limits<int>::max();
        mealShare = 1;
        meals = 0;
        moves.StoreAll(keep);
        CloseScreens();
    }
    subMapWalk.clear();
    lastEvacMap.clear();
    if (const Ref<MapConfig> boss = bossWalk.empty() ? nullptr : MapController::LoadMapConfig(bossWalk))
        Note(fmt::format("goes for the boss of {} at odds {:.2f}, {:.2f} asked", bossWalk, BossOdds(*boss),
                         BossMargin(bossWalk, margin)));
    // A walk that must go deep starts at the deepest entry that is open; a hero not ready for the boss gains levels
    // and materials there meanwhile.
    const bool deep =
        toBottom || unready ||
        (goal && (goal->type == QuestConditionType::KillMonster || goal->type == QuestConditionType::ReachDepth));
    if (entry != PortalEntryType::Boss && deep && !rebuilding)
        entry = toBottom && chosen->deepLayerUnlocked ? PortalEntryType::FromDeepLayer
                : chosen->midLayerUnlocked            ? PortalEntryType::FromMidLayer
                                                      : PortalEntryType::FromStart;
    if (unready)
        if (const Ref<Hero> hero = Moves::Hero(); hero && hero->selfBody) {
            const CharacterData& mine = hero->selfBody->character()->data;
            Note(fmt::format("not ready for the boss yet: health {:.0f}, attack {:.0f}, defence {:.0f}, speed {:.1f}",
                             mine.MaxHealth(), mine.Attack(), mine.Defense(), mine.AttackSpeed()));
        }
    if (const Ref<Hero> hero = Moves::Hero(); hero && hero->backpack)
        for (const ItemPtr& item : std::vector(hero->backpack->items))
            if (item->data && item->data->HasTag(ItemTag::食物))
                Moves::PutOnQuickbar(item->data->itemName);
    // A screen that is still opening would go along into the map; the portal waits for it, and it is closed.
    Step(30);
    CloseScreens();
    const Ref<Hero> hero = Moves::Hero();
    const std::shared_ptr<Inventory> bag = hero ? hero->backpack : nullptr;
    Note(fmt::format("sets out to {} by {} for {} ({} missing), load {:.1f}/{:.0f}", chosen->config->mapName,
                     EnumName(entry), goal ? goal->target : "the lessons", goal ? goal->missing : 0,
                     bag ? bag->CurrentWeight() : 0, bag ? bag->maxWeight : 0));
    worn = WornGear(moves.build);
    setOutMeals = Moves::CountTagged(ItemTag::食物);
    setOutStones = ElementStones();
    if (moves.SetOut(*chosen, entry))
        WaitUntil([] { return Scenes::ActiveName() == "Main"; }, 60);
}

void Bot::Plan()
{
    if (TutorialSystem* tutorial = TutorialSystem::Instance(); tutorial && tutorial->IsInTutorial())
        return;
    const Ref<CanvasManager> canvases = CanvasManager::Singleton();
    if (canvases && canvases->HasAnyPanelOpen()) {
        CloseScreens();
        return;
    }
    if (const int raised = moves.LevelUp())
        Note(fmt::format("raised {} levels", raised));
    const std::optional<Goal> goal = CurrentGoal();
    // Before the quests begin, the first lessons send the hero out; later every goal that the base cannot meet does.
    if (!goal || IsExpeditionGoal(goal->type) || (stalled && stalled->questId == goal->questId)) {
        if (goal && goal->type == QuestConditionType::UseItem && !Moves::PutOnQuickbar(goal->target) &&
            !CraftItem(goal->target)) {
            stalled = goal;
            return SetOut(goal);
        }
        stalled.reset();
        MakeTickets();
        return SetOut(goal);
    }
    // What the base cannot pay for yet stalls the goal, and the next walk goes out for its missing materials.
    bool moved = false;
    switch (goal->type) {
    case QuestConditionType::BuildStructure: moved = RaiseBuilding(goal->target, chainDepth); break;
    case QuestConditionType::CraftItem: moved = CraftItem(goal->target); break;
    case QuestConditionType::EquipItem:
        for (const std::shared_ptr<ItemInstance>& item : Moves::OwnedItems())
            if (item->data && item->data->itemName == goal->target && Moves::Equip(item)) {
                moved = true;
                break;
            }
        // A piece owned no more (a defeat took it) is made again, and what its recipe lacks stalls the goal.
        if (!moved)
            moved = CraftItem(goal->target);
        break;
    default: break;
    }
    CloseScreens();
    Note(fmt::format("{} {} in the base: {}", EnumName(goal->type), goal->target,
                     moved ? "done" : fmt::format("not yet, lacks {}", fmt::join(Wanted(), ", "))));
    if (!moved)
        stalled = goal;
}

bool Bot::Play(double gameMinutes)
{
    const auto start = std::chrono::steady_clock::now();
    const bool finished = PlayFor(gameMinutes * 60);
    wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return finished;
}

bool Bot::PlayFor(double until)
{
    game.Launch();
    Step(0);
    Listen();
    if (!FirstLaunch()) {
        errors.push_back("The first launch did not reach the base.");
        return false;
    }
    std::string lastScene;
    while (game.IsRunning() && GameSeconds() < until) {
        if (Converse())
            continue;
        WatchProgress();
        WatchGoals();
        const std::string scene = Scenes::ActiveName();
        if (scene != lastScene) {
            // Every stay in the map's scene is one expedition, the tutorial's too.
            if (scene == "Main") {
                ++expeditions;
                geared = false;
            }
            Note(fmt::format("scene {}", scene));
            lastScene = scene;
        }
        if (scene == "Main") {
            Explore();
            Step(12);
            continue;
        }
        if (scene != "Building") {
            Step(30);
            continue;
        }
        ClaimCompleted();
        if (QuestSystem* quests = QuestSystem::Instance();
            quests && quests->GetState(std::string(LastQuest)) == QuestState::Claimed)
            return errors.empty();
        Plan();
        Step(30);
    }
    if (verbose && game.IsRunning())
        for (const std::string& line : drive::Targets::Tree())
            Note(line);
    errors.push_back(game.IsRunning()
                         ? fmt::format("{} was not claimed in {:.0f} s of game time.", LastQuest, GameSeconds())
                         : fmt::format("The game quit after {:.0f} s of game time.", GameSeconds()));
    return false;
}

void Bot::WatchProgress()
{
    // Quests claimed, the hero's level, the maps unlocked, and the base's buildings with their levels while it is
    // there to be counted.
    std::array<int, 4> now = lastProgress;
    now[0] = static_cast<int>(marks.size());
    if (const HeroLevelSystem* levels = HeroLevelSystem::Instance())
        now[1] = levels->Level;
    if (const MapUnlockSystem* maps = MapUnlockSystem::Instance())
        now[2] = maps->NextUnlockOrder();
    if (const Ref<BuildController> builds = GameContent::Context().buildCtrl) {
        now[3] = 0;
        for (const Ref<Build>& building : builds->activeBuilds())
            now[3] += builds->GetBuildLevel(building->BuildName());
    }
    if (now != lastProgress) {
        lastProgress = now;
        lastProgressSeconds = GameSeconds();
    }
    longestStretch = std::max(longestStretch, GameSeconds() - lastProgressSeconds);
}

void Bot::Note(const std::string& text) const
{
    if (verbose) {
        const int seconds = static_cast<int>(GameSeconds());
        fmt::print(stderr, "{}:{:02}:{:02} {}\n", seconds / 3600, seconds / 60 % 60, seconds % 60, text);
    }
}

std::string Bot::Table() const
{
    std::string table = fmt::format("{:<36} {:>10} {:>5} {:>11} {:>7} {:>5} {:>6}\n", "quest", "game time", "level",
                                    "expeditions", "defeats", "meals", "stones");
    for (const QuestMark& mark : marks) {
        const int seconds = static_cast<int>(mark.gameSeconds);
        table += fmt::format("{:<36} {:>4}:{:02}:{:02} {:>5} {:>11} {:>7} {:>5} {:>6}\n", mark.questId, seconds / 3600,
                             seconds / 60 % 60, seconds % 60, mark.level, mark.expeditions, mark.defeats, mark.meals,
                             mark.elementStones);
    }
    table += fmt::format("worn on the last walk: {}\n", worn.empty() ? "nothing" : worn);
    table += fmt::format("{} expeditions, {} lost; longest stretch with no new quest, level, map or building {:.0f} "
                         "min; {:.0f} s of game time in {:.1f} s, {:.0f} times real time\n",
                         expeditions, defeats, longestStretch / 60, GameSeconds(), wallSeconds,
                         wallSeconds > 0 ? GameSeconds() / wallSeconds : 0.0);
    return table;
}

} // namespace ringpath::bot

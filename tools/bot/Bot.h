#pragma once

#include "bot/Moves.h"
#include "drive/DrivenGame.h"
#include "drive/Hand.h"
#include "game/items/FormulaCostExtensions.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ringpath::game {
class ItemInstance;
struct CraftFormulaConfig;
struct ItemRequirement;
class MysteriousMerchantCanvas;
enum class QuestConditionType : std::int32_t;
} // namespace ringpath::game

namespace ringpath::bot {

/// One claimed quest, as the run's table shows it.
struct QuestMark {
    std::string questId;
    double gameSeconds = 0;
    int level = 1;
    int expeditions = 0;
    int defeats = 0;
    /// Held, in the base and the backpack, when the hero set out on the walk that met the quest (or last set out).
    int meals = 0;
    int elementStones = 0;
};

/// What the first unmet objective of the current quest asks for, and how many are still missing.
struct Goal {
    std::string questId;
    game::QuestConditionType type{};
    std::string target;
    int missing = 0;
    bool main = false;
};

/// Plays a new game toward the last main quest on the real engine without a window. It acts only through what the
/// screens offer a player: the first launch, the dialogues and the tutorial's guide by pointer, and afterwards the
/// operations that the screens' controls call, under the same rules (a quest is claimed only in the base, as its
/// claim button allows). What to do next it reads from the objectives of the first main quest in progress.
class Bot {
public:
    static constexpr std::string_view LastQuest = "main_29_defeat_final_boss";

    Bot(EngineOptions options, int seed);

    /// Writes what it does, with the game time, to the standard error.
    bool verbose = false;
    /// The gear that the hero favours.
    void Prefer(HeroBuild build) { moves.build = build; }

    /// Plays for at most `gameMinutes` of game time; true when the last quest was claimed and no error was logged.
    bool Play(double gameMinutes);
    const std::vector<QuestMark>& Marks() const { return marks; }
    const std::vector<std::string>& Errors() const { return errors; }
    /// The table of claimed quests, a line each, and the run's speed.
    std::string Table() const;
    /// The objective that the bot works toward now, or none when no quest is in progress: the first main quest's,
    /// unless it has led for a while without moving and a side quest in progress has not.
    std::optional<Goal> CurrentGoal() const;

    /// How far down a chain of buildings and recipes the bot looks; the game's longest is three or four steps.
    static constexpr int chainDepth = 6;
    /// The building row to raise now on the way to `target` ("name" or "name_level"): the levels come one at a
    /// time, and a level whose row waits for another building's level names that building's row instead.
    static std::string BuildStep(const std::string& target);
    /// The row of the building that a recipe waits for while the base stands lower: its bench at the level that
    /// lists it (毛毡 at the third workbench), or a building's level that unlocks it (铁锭 at the third furnace).
    static std::optional<std::string> BuildingAwaited(const game::CraftFormulaConfig& recipe);

private:
    bool PlayFor(double gameSeconds);
    /// Steps until a visible target matches the word, for at most `seconds` of game time.
    bool WaitFor(const std::string& word, double seconds);
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    bool TapOn(const std::string& word);
    bool FirstLaunch();
    void Listen();
    /// Reads on through a dialogue and follows the tutorial's guide; says whether either was on the screen.
    bool Converse();
    /// Claims every completed quest, as the quest screen's claim button does; says whether any was claimed.
    bool ClaimCompleted();
    /// One look at the expedition's screens, and the move that the first open one asks for.
    void Explore();
    /// The items that the current goal still needs: what it collects, or what its building or recipe costs and the
    /// base lacks.
    std::set<std::string> Wanted() const;
    /// What the walk is for: the wanted items and the goal's own target.
    std::set<std::string> Targets() const;
    /// The items that let the hero into a sub-map that serves the targets.
    static std::set<std::string> Tickets(const std::set<std::string>& targets);
    /// The first ticket that a bench makes for the named sub-map, while the base holds none of its tickets.
    static std::optional<std::string> TicketToMake(const std::string& mapName);
    /// The backpack's stacks that the walk can do without, the least worth for their weight first: nothing wanted,
    /// no food nor what it is cooked from, no ticket, no coins and no gear that beats what is worn.
    std::vector<std::shared_ptr<game::ItemInstance>> Junk() const;
    /// Whether the open loot holds something wanted that the backpack cannot take.
    bool WantBlocked() const;
    /// Throws away the least of the junk, as the backpack's destroy button and its confirmation do.
    bool ThrowAwayJunk();
    /// At the merchant: buys what the goal wants, and sells junk while the backpack is full.
    void Trade(game::MysteriousMerchantCanvas& merchant);
    /// The centre of the loot's cell to take next, or none when nothing more should come along.
    std::optional<Vector2> PickLoot() const;
    /// Whether the expedition should go on past the evacuation point.
    bool ShouldGoDeeper() const;
    /// In the base: the move toward the current goal.
    void Plan();
    /// Crafts the item, and first the materials of its recipe that benches make, as far as the base holds what they
    /// are made from.
    bool CraftItem(const std::string& itemName);
    /// Crafts the item at the bench that makes it, with what the base holds as it is.
    bool CraftAtBench(const std::string& itemName);
    /// Whether the item's recipe uses what the goal lacks.
    bool SpendsWanted(const std::string& itemName) const;
    /// Makes a ticket of each sub-map that serves the walk, when the base holds none of its tickets and a bench can.
    void MakeTickets();
    /// What the cost lacks, and for what a bench makes, what its recipe and its bench lack in turn, `depth` steps
    /// down.
    static void AddMissingMade(const std::vector<game::ItemRequirement>& cost, std::set<std::string>& wanted,
                               int depth);
    /// What the next step toward the building lacks, down to what the walks bring.
    static std::set<std::string> BuildingWants(const std::string& target);
    /// Makes at the benches what the cost lacks and a recipe turns out (raising the bench first), as far as the
    /// base can pay; true when anything was made or raised.
    bool MakeMissing(const std::vector<game::ItemRequirement>& cost, int depth);
    /// Raises the building toward `target` step by step, with the buildings and materials that the steps ask for;
    /// true when any step was taken or the target stands.
    bool RaiseBuilding(const std::string& target, int depth);
    /// Makes the parts that the equipment bench asks for from what it never takes raw (ingots from ore), a few of
    /// each, raising their bench when needed, and uses nothing that `spare` keeps.
    void RefineForGear(const std::set<std::string>& spare);
    /// Raises the warehouse a level when it is nearly full and the base can pay, and else sells the stored pieces
    /// past each slot's best two and the stacks past each material's largest two.
    void KeepWarehouseRoom();
    /// Sells at the warehouse the stored pieces past each slot's best two and the stacks past each material's two
    /// largest, keeping coins, food, meal materials and what the goal wants; says how many.
    int SellSpareStacks();
    /// Before a walk: the repair bench for worn pieces, and the benches for what beats each slot's best.
    void GearUp();
    void SetOut(const std::optional<Goal>& goal);
    void CloseScreens();
    /// Marks the game time of each new quest, level, map or building, and keeps the longest stretch without one.
    void WatchProgress();
    /// Counts the time that the goal leads without moving.
    void WatchGoals();
    /// The margin by which the hero's numbers must beat the boss's on that map, grown by each walk that he won.
    float BossMargin(const std::string& mapName, float margin) const;
    /// Whether the goal has led long enough without moving to make way for another.
    bool StoodStill(const Goal& goal) const;
    void Note(const std::string& text) const;
    void Step(int frames);
    /// The driven game steps a sixtieth of a second a frame.
    double GameSeconds() const { return static_cast<double>(frames) / 60; }

    drive::DrivenGame game;
    drive::Hand hand;
    Moves moves;
    std::vector<QuestMark> marks;
    std::vector<std::string> errors;
    /// The hero's gear when it last set out, slot by slot.
    std::string worn;
    /// The meals and element stones held when it last set out.
    int setOutMeals = 0;
    int setOutStones = 0;
    long long frames = 0;
    double wallSeconds = 0;
    int expeditions = 0;
    int defeats = 0;
    bool inBattle = false;
    /// The map whose boss the walk goes for, if any, and the walks lost to each boss's map.
    std::string bossWalk;
    std::map<std::string, int> bossLosses;
    /// The walk climbs a tower or the chief's room to its boss; and for each climb that fell short of him (felled,
    /// or home at an evacuation point), the hero's level and its gear's worth when it set out.
    bool climbWalk = false;
    std::map<std::string, std::pair<int, int>> climbShort;
    /// The sub-map that the walk went into, and the hero's level when each sub-map last felled it.
    std::string subMapWalk;
    std::map<std::string, int> subMapLossLevel;
    /// The map and floor of the walk's last evacuation point, and for each map the floor after whose evacuation point
    /// it last felled the hero, with the hero's level then.
    std::string lastEvacMap;
    int lastEvacFloor = 0;
    std::map<std::string, std::pair<int, int>> depthLoss;
    /// Double taps on the loot that is open now.
    int lootTaps = 0;
    std::array<int, 4> lastProgress{};
    double lastProgressSeconds = 0;
    double longestStretch = 0;
    /// The walk goes to the map's bottom, which opens its boss map.
    bool toBottom = false;
    /// The hero is not ready for its goal's boss, and the walk gathers what the gear's wishes lack meanwhile.
    bool gearWalk = false;
    /// The deepest floor of each map whose evacuation point the hero reached on a walk to its bottom.
    std::map<std::string, int> deepestFloor;
    /// The benches were asked for better gear since the last walk.
    bool geared = false;
    /// The worth of the gear worn when the hero last set out whole.
    int setOutWorth = 0;
    /// After a defeat, which takes the worn gear: the worth to regain on the shallow floors before going deeper, and
    /// the walks spent on it so far.
    int rebuildWorth = 0;
    int rebuildWalks = 0;
    /// What the loot should bring, worked out once a look while no loot is open.
    std::set<std::string> wanted;
    /// What the base lacked for the goal when the hero set out: what the walk gathers.
    std::set<std::string> walkWants;
    /// What the next piece of gear lacks, down to what the walks bring: loot that comes along after what the goal
    /// wants, and stays in store.
    std::set<std::string> alsoWanted;
    /// The base holds fewer meals than it keeps for the walks: food and what it is cooked from come along next.
    bool mealsShort = false;
    /// Goals that the base could not move toward this time: the next expedition goes out for their materials.
    std::optional<Goal> stalled;
    /// The game time that each goal, with what it still missed, has led; the goal that leads now, and when it was
    /// last looked at.
    std::map<std::string, double> ledSeconds;
    std::string leading;
    double lastLook = 0;
};

} // namespace ringpath::bot

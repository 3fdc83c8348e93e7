#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/World.h"
#include "game/exploration/screens/PortalMapEntry.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ringpath::game {
class BenchCanvas;
struct BenchEntry;
struct ItemRequirement;
class Hero;
class Inventory;
class ItemInstance;
enum class PortalEntryType;
enum class ItemTag;
} // namespace ringpath::game

namespace ringpath::bot {

/// The active components of a kind, the scene's and the kept ones, in the order of the tree.
template <class T>
std::vector<Ref<T>> ActiveComponents()
{
    std::vector<Ref<T>> found;
    for (const Ref<Node>& top : World::TopNodes())
        if (top->IsActive())
            for (Ref<T>& each : top->GetAllInChildren<T>())
                found.push_back(std::move(each));
    return found;
}

/// The screen of that kind while it is open, else none.
template <class Screen>
Ref<Screen> OpenScreen()
{
    const Ref<Screen> screen = game::BaseCanvas::Loaded<Screen>();
    return screen && screen->IsOpen() ? screen : nullptr;
}

/// The ways to build a hero that the bot can play. Each favours the gear whose modifiers carry its stats: crit;
/// thorns and shields; bows, arrows and poison. `Any` goes by worth alone.
enum class HeroBuild { Any, Crit, Thorns, Bow };

/// What the bot does in the game, each through the operation that a screen's control calls and under that screen's
/// rules: a move that the screen refuses changes nothing. Screens open over a few frames, so a move lets the game run
/// until its screen is there.
class Moves {
public:
    /// Lets the game run until the condition holds, for at most that many seconds of game time; false when it never
    /// held.
    using WaitUntil = std::function<bool(const std::function<bool()>& condition, double seconds)>;

    /// `closeScreens` closes every screen that is open, as a player's back key does.
    Moves(WaitUntil waitUntil, std::function<void()> closeScreens)
        : waitUntil(std::move(waitUntil)), closeScreens(std::move(closeScreens))
    {}

    /// The scene's hero; none outside a scene with one.
    static Ref<game::Hero> Hero();
    /// The base's warehouse; none outside the base or before it is built.
    static std::shared_ptr<game::Inventory> Warehouse();
    /// How many of the item the backpack and the warehouse hold together.
    static int CountOwned(const std::string& itemName);
    /// The backpack's stacks and the warehouse's, in that order.
    static std::vector<std::shared_ptr<game::ItemInstance>> OwnedItems();

    /// Taps the building's card, which opens its screen; false when the base has no such building.
    bool TapBuilding(const std::string& buildName);
    /// The build bench's screen, and the build button of that building's unit there; true once it stands.
    bool Build(const std::string& buildName);
    /// The building's upgrade screen and its upgrade button; true once it reached the level.
    bool Upgrade(const std::string& buildName, int level);
    /// The warehouse's screen and the backpack's store-all button there; then the stacks that `keep` asks for are
    /// taken back out, as many of each stack as `keep` says, as a double click on the warehouse's cell or a split of
    /// the stack does.
    bool StoreAll(const std::function<int(const game::ItemInstance&)>& keep);
    /// The bench screen that is open, or none.
    static Ref<game::BenchCanvas> OpenBench();
    /// Opens each bench's screen in turn until `stop` says so for a bench, which then stays open and is returned.
    Ref<game::BenchCanvas> VisitBenches(const std::function<bool(const Ref<game::BenchCanvas>&)>& stop);
    /// Opens each building in turn until one's bench lists the recipe; that bench stays open.
    Ref<game::BenchCanvas> FindBenchFor(const std::string& recipeId);
    /// On the open bench: the recipe's craft button, when the recipe is listed and can be paid.
    static bool Craft(const Ref<game::BenchCanvas>& bench, const std::string& recipeId);
    /// On the open bench: the craft, then the claim once the product is done; true when it came.
    bool CraftAndClaim(const Ref<game::BenchCanvas>& bench, const std::string& recipeId);
    /// On the open bench: the queue's claim, which takes every finished product that fits.
    static void ClaimCrafted(const Ref<game::BenchCanvas>& bench);

    /// A double click on the stack in the backpack, which puts it on.
    static bool Equip(const std::shared_ptr<game::ItemInstance>& item);
    /// What a stack is worth to the bot: the stats that it gives the hero, more for gear that the build favours;
    /// nothing for a broken piece, which gives no stats, nor for a bow without arrows.
    int Worth(const game::ItemInstance& item) const;
    /// Whether the hero wears arrows.
    static bool WearsAmmo();
    /// Whether the item's modifiers carry a stat that the build favours.
    static bool Favours(HeroBuild build, const game::ItemInstance& item);
    /// Opens each bench in turn and crafts there the piece of equipment that would be worth most over what its slot
    /// wears, among those that the base can pay for, use nothing that `spare` keeps, and nothing owned already beats;
    /// says which one was made, if any.
    std::string CraftBetterGear(const std::function<bool(const std::string& material)>& spare);
    /// A piece that a bench lists and the base cannot pay for yet: what it costs, and how much it would add to its
    /// slot.
    struct Wish {
        std::string piece;
        std::vector<game::ItemRequirement> cost;
        int gain = 0;
    };
    /// For each slot, the wish worth most, the greatest gain first: the walks gather for them. `CraftBetterGear` sets
    /// them once it has asked every bench.
    std::vector<Wish> nextPieces;
    /// What a bench's row costs at the quality it is listed at.
    static std::vector<game::ItemRequirement> MaterialsOf(const game::BenchEntry& entry);
    /// How much health a meal gives, over all its rounds; nothing for what is no food.
    static float Healing(const game::ItemInstance& item);
    /// How many items of the tag the backpack and the warehouse hold together.
    static int CountTagged(game::ItemTag tag);
    /// What meals are cooked from alone, such as raw meat.
    static std::set<std::string> MealMaterials();
    /// Crafts at each bench in turn, again and again while `more` holds, the product that `score` values most (and
    /// above nothing) among those that the base can pay for without what `spare` keeps; says how many were made.
    int CraftWhile(const std::function<bool()>& more, const std::function<float(const game::ItemInstance&)>& score,
                   const std::function<bool(const std::string& material)>& spare);
    /// Cooks the most healing meal first until the base holds that many meals; says how many were cooked.
    int CookMeals(int meals, const std::function<bool(const std::string& material)>& spare);
    /// The repair bench's screen and its repair-all button, which mends the worn pieces for coins; the bench is built
    /// first when the base has none. Says whether anything was mended.
    bool RepairWorn();
    /// The worth of what the hero wears, all slots together.
    int WornWorth() const;
    /// Whether the piece would go on in a slot that wears nothing, or less.
    bool BeatsWorn(const game::ItemInstance& item) const;
    /// For each slot, the piece in the backpack or the warehouse that is worth most, if it beats what is worn.
    std::set<const game::ItemInstance*> Upgrades() const;
    /// Puts on, slot by slot, whatever in the backpack is worth more than what is worn; says whether anything changed.
    bool EquipBest() const;
    /// The tooltip's quickbar button for a stack of the item, unless one is on the quickbar already.
    static bool PutOnQuickbar(const std::string& itemName);
    /// A tap on the first quickbar entry that holds the item.
    static bool UseFromQuickbar(const std::string& itemName);
    /// A tap on the first quickbar entry that holds food.
    static bool EatFromQuickbar();

    /// The hero screen's level-up button, an offer and the confirm button, for as many levels as the experience pays;
    /// says how many levels were raised.
    int LevelUp();

    /// The maps that the portal lists now.
    static std::vector<game::PortalMapEntry> PortalMaps();
    /// The portal's screen, the map's entry and its button that goes; true once the map's scene is loading.
    bool SetOut(const game::PortalMapEntry& map, game::PortalEntryType entry);

    HeroBuild build = HeroBuild::Any;

private:
    WaitUntil waitUntil;
    std::function<void()> closeScreens;
};

} // namespace ringpath::bot

#pragma once

#include "game/config/BlueprintQuality.h"
#include "game/items/ItemDescription.h"

#include <string>
#include <string_view>

namespace ringpath::game {

struct CraftFormulaConfig;
enum class CraftingStationType : int;

/// How a bench's recipe list is filtered: not at all, by the product's tag `肉类`, or by the product's item type.
enum class BenchFilter { None, MeatTag, ItemType };

/// Where a task's time comes from: the station building's fixed time, or the recipe's time token (else a default).
enum class BenchCraftTime { Building, RecipeToken };

/// What sets one crafting bench's screen apart from the others: the campfire, the furnace, the workbench and the
/// equipment bench are one frame, each driven by one of these records.
struct BenchSettings {
    /// The hosting building; empty when it is the opening building's name (the workbenches).
    std::string_view buildName;
    CraftingStationType station{};
    /// Locked recipes still become entries (never listed) instead of being left out.
    bool entersLocked = true;
    BenchFilter filter = BenchFilter::None;
    /// Filter labels come from the "UI" table under this prefix and the option; plain option texts when empty.
    std::string_view filterLabelPrefix;
    /// A row's frame dims with its icon and text when the recipe cannot be paid.
    bool dimsFrame = true;
    /// The detail name reads "ID x1" too, not only for a count above 1.
    bool countsSingleResult = false;
    DescribeNumbers describe = DescribeNumbers::Every;
    /// The modifiers are rewritten for the entry's quality before their numbers are read; raw otherwise.
    bool describesQuality = false;
    /// Whether the station burns fuel, and its fuel text ("{0:F0}" for the seconds).
    bool burnsFuel = false;
    std::string_view fuelFormat;
    BenchCraftTime craftTime = BenchCraftTime::Building;
    /// Seconds, when the recipe names none.
    float defaultCraftTime = 5;

    /// The craft button's text while it can be pressed.
    std::string_view craftLabel;
    /// Log lines of the craft request. The materials warning formats the ID and the cost, the gate warning the
    /// recipe's bench, this bench and its level, the start the ID, the seconds and, above `Normal`, the quality
    /// in full-width brackets.
    std::string_view missingActorWarning;
    std::string_view badRequestWarning;
    std::string_view missingMaterialsWarning;
    std::string_view gateWarning = "该制作需要 {0}，当前工作台为 {1} Lv.{2}。";
    std::string_view startedLog;
    std::string_view cancelLog;
    /// Followed by the ID, for a product without an item definition.
    std::string_view missingProductWarning = "未找到物品数据：";

    /// Names reported to the tutorial; an empty one reports nothing.
    std::string_view unitClickPrefix;
    std::string_view craftButtonClick;
    std::string_view fuelButtonClick;
    std::string_view fuelSlotClick;
    std::string_view claimClick;

    /// Each opening clears the selection and goes back to the first filter.
    bool freshOpening = true;
    /// Each show hides the inventory screen's pinned tooltip.
    bool hidesInventoryTooltip = true;
};

/// One recipe as a bench screen shows it; rebuilt at every show.
struct BenchEntry {
    /// A row of a formula table, which outlives every screen; the equipment bench's rows are weapon formulas.
    const CraftFormulaConfig* formula = nullptr;
    bool unlocked = true;
    /// Backpack and warehouse together hold every material (of `quality`).
    bool canAfford = false;
    /// The backpack can take the product. Nothing on the screens depends on it.
    bool hasSpace = false;
    /// Seconds of fuel the station must hold to start it; 0 for none.
    float fuelRequired = 0;
    /// The quality it is made at; the equipment bench lets the player choose.
    BlueprintQuality quality = BlueprintQuality::Normal;

    const std::string& ID() const;
};

/// The `requiredBench` of a recipe: a bench name, optionally followed by "_" and the lowest level that makes it.
struct BenchGate {
    std::string benchName;
    int minLevel = 1;

    static BenchGate Parse(std::string_view requiredBench);
    /// The bench name matches ignoring the case of Latin letters, and the level is high enough.
    bool Passes(std::string_view openingBench, int benchLevel) const;
};

} // namespace ringpath::game

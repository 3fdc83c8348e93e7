/*
 * Turns a target name from the tutorial into something on screen, and computes where the hint, the
 * dialogue box and the hole go around it. FindControl is the hub: fixed names and prefixes go to
 * small helpers that start from an open screen, the base or the whole scene, and the remaining
 * names go to a search by object name. Map objects and building cards have lookups of their own.
 * The helpers pass null along, so a closed screen or a missing hero ends in "none" rather than an
 * error. The layout functions at the end are pure arithmetic on their arguments.
 */
#include "game/story/screens/dialogue/DialogueGuideTargets.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/base/Build.h"
#include "game/base/BuildingCard.h"
#include "game/base/screens/BuildSceneCanvas.h"
#include "game/base/screens/bench/CampfireCanvas.h"
#include "game/base/screens/bench/CraftBenchCanvas.h"
#include "game/base/screens/bench/CraftQueueSlot.h"
#include "game/base/screens/bench/FuelSlotUI.h"
#include "game/base/screens/build/BuildBenchCanvas.h"
#include "game/base/screens/build/BuildBenchPanel.h"
#include "game/combat/Body.h"
#include "game/combat/screens/HealthUI.h"
#include "game/combat/screens/SpeedUI.h"
#include "game/exploration/blocks/BlockController.h"
#include "game/exploration/blocks/ItemBox.h"
#include "game/exploration/blocks/ResourcePoint.h"
#include "game/exploration/blocks/SubMapEntry.h"
#include "game/exploration/camp/EnemyCamp.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/ItemTooltip.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"
#include "game/story/screens/dialogue/DialogueCanvas.h"

#include <array>
#include <functional>
#include <optional>

namespace ringpath::game {
namespace {

// Keys are compared whole and case-sensitively. The array size has to follow the rows: too small
// does not compile, while too large leaves pairs with empty keys at the end, which an empty target
// name would match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> displayNames{{
    {"LootItem", "物品"},        {"EnemyHealthUI", "敌人血条"}, {"SubMapEntry", "子地图入口"},
    {"BackpackSlots", "背包"},   {"LeftInventory", "物品列表"}, {"QuickbarSlots", "快捷栏"},
    {"HeroSpeedUI", "行动读条"}, {"MidLayerButton", "中层"},    {"AcquireButton", "获取"},
    {"DeepLayerButton", "深处"}, {"ResourcePoint", "资源点"},   {"EquipmentSlots", "装备栏"},
    {"EnemyCamp", "敌人"},       {"MapEntrance", "入口"},       {"BossButton", "头目"},
    {"ItemBox", "宝箱"},         {"ReturnButton", "返回"},      {"StartButton", "起点"},
    {"Queue", "队列"},
}};

// An empty `part` is found in every text, at position 0, so callers have to rule out an empty name
// themselves.
bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts)
{
    // The comparison is case-sensitive, which is why some callers pass both spellings of a word,
    // such as "Quest" and "quest".
    return std::ranges::any_of(parts, [text](std::string_view part) { return Contains(text, part); });
}

Ref<RectTransform> RectOf(const Component& component)
{
    return component.GetNode()->Get<RectTransform>();
}

// A null reference counts as not shown, so callers can test the result of a lookup without a null
// check first.
template <class T>
bool IsShown(const Ref<T>& component)
{
    return component && component->GetNode()->IsActive();
}

/// The screen's copy while it is open, else none.
template <std::derived_from<BaseCanvas> T>
Ref<T> OpenScreen()
{
    // A screen can be loaded and still closed; treating that as none keeps a step from pointing at
    // a control the player cannot see.
    const Ref<T> screen = BaseCanvas::Loaded<T>();
    return screen && screen->IsOpen() ? screen : nullptr;
}

Ref<InventoryCanvas> OpenInventory()
{
    const Ref<InventoryCanvas> screen = InventoryCanvas::ActiveCanvas();
    return screen && screen->IsOpen() ? screen : nullptr;
}

// Needs the whole chain: an open inventory, an active tooltip in it, and that tooltip's node being
// active.
Ref<ItemTooltip> ShownTooltip()
{
    const Ref<InventoryCanvas> screen = OpenInventory();
    const Ref<ItemTooltip> tooltip = screen ? screen->ActiveTooltip() : nullptr;
    return IsShown(tooltip) ? tooltip : nullptr;
}

/// The first shown component of that kind at or below `root` that passes the test, depth first.
template <class T, class Test>
Ref<T> FirstBelow(Ref<Node> root, Test test)
{
    // Accepting a null root lets callers hand over ScreenNode's result unchecked; a closed screen
    // then simply yields no match.
    if (!root || !root->IsActive())
        return nullptr;
    for (const Ref<T>& each : root->GetAllInChildren<T>())
        if (test(*each))
            return each;
    return nullptr;
}

template <class T, class Test>
Ref<T> FirstInScene(Test test)
{
    // The test runs only on shown components, so it may rely on a live reference. With several
    // matches, the order of FindAll decides.
    for (const Ref<T>& each : World::FindAll<T>())
        if (IsShown(each) && test(*each))
            return each;
    return nullptr;
}

Ref<Label> FirstLabel(const Node& node)
{
    return node.GetInChildren<Label>();
}

/// The first button below `root` that reads `label`; failing that, the first whose name contains `name` and that is
/// no recipe row, whose names carry the same word.
Ref<RectTransform> BenchButton(Ref<Node> root, std::string_view label, std::string_view name)
{
    auto reads = [label](const Button& button) {
        const Ref<Label> text = FirstLabel(*button.GetNode());
        return text && text->GetText() == label;
    };
    // A button without any label is passed over here as well, even when its name fits.
    auto named = [name](const Button& button) {
        return FirstLabel(*button.GetNode()) && Contains(button.GetNode()->Name(), name) &&
               !button.GetNode()->Get<BenchUnit>();
    };
    // The two passes are separate on purpose of order: a button with the right text anywhere below
    // the root beats one that merely has a fitting name, even if the latter comes earlier in the
    // tree.
    Ref<Button> found = FirstBelow<Button>(root, reads);
    if (!found)
        found = FirstBelow<Button>(root, named);
    return found ? RectOf(*found) : nullptr;
}

Ref<RectTransform> RecipeRow(Ref<Node> screen, std::string_view recipeId)
{
    // The id has to match in full, so one recipe whose id begins with another's cannot be taken
    // for it.
    const Ref<BenchUnit> row =
        FirstBelow<BenchUnit>(screen, [recipeId](const BenchUnit& unit) { return unit.Entry().ID() == recipeId; });
    return row ? RectOf(*row) : nullptr;
}

Ref<RectTransform> CompletedSlot(Ref<Node> screen)
{
    const Ref<CraftQueueSlot> slot =
        FirstBelow<CraftQueueSlot>(screen, [](const CraftQueueSlot& each) { return each.IsCompleted(); });
    return slot ? RectOf(*slot) : nullptr;
}

Ref<Node> ScreenNode(const Ref<BaseCanvas>& screen)
{
    return screen ? Ref<Node>(screen->GetNode()) : nullptr;
}

Ref<Body> HeroBody()
{
    // Null without a player or a hero. Callers compare bodies with this result, so they have to
    // treat null apart from a real body.
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    return player && player->hero ? player->hero->selfBody : nullptr;
}

Ref<RectTransform> ButtonOfBase(std::initializer_list<std::string_view> parts)
{
    const Ref<BuildSceneCanvas> base = BuildSceneCanvas::Instance();
    // The lambda copies only the list's handle, not its strings. That is enough because the search
    // finishes inside this call, while the caller's braced list is still alive; storing the lambda
    // for later would leave it dangling.
    const Ref<Button> found =
        FirstBelow<Button>(base ? Ref<Node>(base->GetNode()) : nullptr,
                           [parts](const Button& button) { return ContainsAny(button.GetNode()->Name(), parts); });
    return found ? RectOf(*found) : nullptr;
}

Ref<RectTransform> BackpackItem(std::string_view itemName)
{
    const Ref<InventoryCanvas> screen = OpenInventory();
    if (!screen || !screen->inventoryPanel || !screen->inventoryPanel->heroBackInventory)
        return nullptr;
    for (const auto& slot : screen->inventoryPanel->heroBackInventory->Slots()) {
        const std::shared_ptr<ItemInstance>& item = slot->cachedItem();
        // An item is matched by its full `itemName`. Slots that are empty, have no shown widget or
        // hold an item without data are skipped, and of several stacks with the same name the
        // first slot wins.
        if (item && IsShown(slot->uiMono) && item->data && item->data->itemName == itemName)
            return RectOf(*slot->uiMono);
    }
    return nullptr;
}

Ref<RectTransform> LootItem()
{
    const Ref<InventoryCanvas> screen = OpenInventory();
    if (!screen || !screen->inventoryPanel || !IsShown(screen->inventoryPanel->leftInventory))
        return nullptr;
    // Which item it is does not matter: the first shown slot that holds anything is the target.
    for (const auto& slot : screen->inventoryPanel->leftInventory->Slots())
        if (slot->cachedItem() && IsShown(slot->uiMono))
            return RectOf(*slot->uiMono);
    return nullptr;
}

Ref<RectTransform> TooltipButton(std::string_view label)
{
    const Ref<ItemTooltip> tooltip = ShownTooltip();
    if (!tooltip)
        return nullptr;
    // An empty label, as from a bare "ActionButton_", skips the lookup. A label whose button is
    // missing or hidden falls through as well, so in both cases the tooltip's first action is
    // framed instead.
    if (!label.empty())
        if (const Ref<Button> named = tooltip->GetActionButtonByLabel(std::string(label)); IsShown(named))
            return RectOf(*named);
    const Ref<Button> first = tooltip->ActionButton();
    return IsShown(first) ? RectOf(*first) : nullptr;
}

/// The first object of the open screens whose name contains the target's, and from it what the hole should frame.
Ref<RectTransform> ByObjectName(std::string_view name)
{
    for (const Canvas* layer : Canvases::Get().Layers()) {
        Ref<Node> found;
        // The false returned on a match is what keeps the first hit; a later match would overwrite
        // `found`.
        layer->GetNode()->VisitTree(Search::ActiveOnly, [&](Node& each) {
            if (Contains(each.Name(), name))
                found = &each;
            return !found;
        });
        // Only a layer without a match lets the loop go on. Once an object is found, one of the
        // returns below answers, and later layers are not looked at.
        if (!found)
            continue;
        // The order of these cases matters. A button is framed itself, even if it has an image
        // child; an inventory view is framed by its content; otherwise the first direct child with
        // an image and no label is taken, and the object's own rectangle is the last resort.
        if (found->Get<Button>())
            return found->Get<RectTransform>();
        if (const Ref<InventoryUI> view = found->Get<InventoryUI>())
            return view->content;
        for (const Ref<Node>& child : found->Children())
            if (child->Get<Image>() && !child->Get<Label>())
                return child->Get<RectTransform>();
        return found->Get<RectTransform>();
    }
    return nullptr;
}

// Keeps two cases apart: nullopt when the prefix is absent, and an empty view when nothing follows
// it. "BackpackItem_Rope" with "BackpackItem_" gives "Rope". The result points into `name` and
// lives no longer than it.
std::optional<std::string_view> After(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return std::nullopt;
    return name.substr(prefix.size());
}

} // namespace

std::string DialogueGuideTargets::DisplayName(std::string_view targetName)
{
    for (const auto& [key, label] : displayNames)
        if (key == targetName)
            return std::string(label);
    return std::string(targetName);
}

// Exact names and prefixes are tried before the general search, and each of them returns for good:
// when a dedicated search finds nothing, the answer is none, without falling back to ByObjectName.
// A new special name therefore has to stand above the last line.
Ref<RectTransform> DialogueGuideTargets::FindControl(std::string_view name)
{
    if (name == "HeroSpeedUI") {
        const Ref<Body> hero = HeroBody();
        // The check for a hero comes first because without one, a bar that has no body would
        // match, null being equal to null.
        const Ref<SpeedUI> bar =
            FirstInScene<SpeedUI>([&](const SpeedUI& each) { return hero && each.selfBody == hero; });
        if (!bar)
            return nullptr;
        // The charge shows a little below the point that places it, tucked under the health bar.
        const Ref<RectTransform> shown = bar->root ? bar->root->Get<RectTransform>() : nullptr;
        // While the bar's root is missing, inactive or has no rectangle, the bar's own rectangle
        // stands in for it.
        return shown && bar->root->IsActive() ? shown : RectOf(*bar);
    }
    if (name == "EnemyHealthUI") {
        const Ref<Body> hero = HeroBody();
        // An enemy is a body of another camp than the hero's. Without a hero there is no camp to
        // compare, and the first shown bar with a body is taken.
        const Ref<HealthUI> bar = FirstInScene<HealthUI>([&](const HealthUI& each) {
            return each.selfBody && each.selfBody != hero && (!hero || each.selfBody->Camp() != hero->Camp());
        });
        return bar ? RectOf(*bar) : nullptr;
    }
    if (name == "LootItem")
        return LootItem();
    if (name == "AcquireButton") {
        const Ref<ItemTooltip> tooltip = ShownTooltip();
        const Ref<Button> button = tooltip ? tooltip->ActionButton() : nullptr;
        return IsShown(button) ? RectOf(*button) : nullptr;
    }
    if (name == "ReturnButton") {
        const Ref<InventoryCanvas> screen = OpenInventory();
        const Ref<Button> button = FirstBelow<Button>(ScreenNode(screen), [](const Button& each) {
            return ContainsAny(each.GetNode()->Name(), {"Back", "Return"});
        });
        return button ? RectOf(*button) : nullptr;
    }
    if (name == "QuestButton")
        return ButtonOfBase({"Quest", "quest", "任务"});
    if (name == "HeroButton")
        return ButtonOfBase({"Hero", "岩牙", "角色"});
    if (name == "LevelUpButton") {
        // Searches the whole scene instead of one screen, and wants the exact object name rather
        // than a part of it.
        const Ref<Button> button =
            FirstInScene<Button>([](const Button& each) { return each.GetNode()->Name() == "升级"; });
        if (button)
            Log::Info("[DialogueCanvas] 找到升级按钮: {}", button->GetNode()->Name());
        return button ? RectOf(*button) : nullptr;
    }
    if (const auto recipe = After(name, "CraftUnit_"))
        return RecipeRow(ScreenNode(OpenScreen<CraftBenchCanvas>()), *recipe);
    if (name == "CraftButton")
        return BenchButton(ScreenNode(OpenScreen<CraftBenchCanvas>()), "制作", "Craft");
    if (name.starts_with("BuildUnit_") || name.starts_with("BuildButton_")) {
        const Ref<Node> bench = ScreenNode(OpenScreen<BuildBenchCanvas>());
        const bool isRow = name.starts_with("BuildUnit_");
        // Compares the full object name, prefix included, unlike the recipe rows, which are found
        // by the id after the prefix. A "BuildButton_" name must also sit on a button, while for
        // "BuildUnit_" the name alone is enough.
        const Ref<RectTransform> found = FirstBelow<RectTransform>(bench, [&](const RectTransform& each) {
            return each.GetNode()->Name() == name && (isRow || each.GetNode()->Get<Button>());
        });
        return found;
    }
    if (const auto recipe = After(name, "CampfireUnit_"))
        return RecipeRow(ScreenNode(OpenScreen<CampfireCanvas>()), *recipe);
    if (name == "CookButton")
        return BenchButton(ScreenNode(OpenScreen<CampfireCanvas>()), "烹饪", "Cook");
    if (name == "AddFuelButton") {
        const Ref<CampfireCanvas> campfire = OpenScreen<CampfireCanvas>();
        const Ref<Button> button = campfire ? campfire->campfirePanel->AddFuelButton() : nullptr;
        return IsShown(button) ? RectOf(*button) : nullptr;
    }
    if (name == "FuelSlot") {
        const Ref<FuelSlotUI> slot = FirstInScene<FuelSlotUI>([](const FuelSlotUI&) { return true; });
        return slot ? RectOf(*slot) : nullptr;
    }
    if (name == "CompletedSlot") {
        // The craft bench goes first; the campfire is asked only when the bench is closed or has
        // no completed slot.
        const Ref<RectTransform> atBench = CompletedSlot(ScreenNode(OpenScreen<CraftBenchCanvas>()));
        return atBench ? atBench : CompletedSlot(ScreenNode(OpenScreen<CampfireCanvas>()));
    }
    if (name == "BackpackButton")
        return ButtonOfBase({"Backpack", "backpack", "背包"});
    if (name == "NextPageButton") {
        const Ref<BuildSceneCanvas> base = BuildSceneCanvas::Instance();
        return base && IsShown(base->nextPageButton) ? RectOf(*base->nextPageButton) : nullptr;
    }
    if (const auto item = After(name, "BackpackItem_"))
        return BackpackItem(*item);
    if (const auto label = After(name, "ActionButton_"))
        return TooltipButton(*label);
    // An empty name has to stop here, since ByObjectName would find it in the first object it
    // visits.
    return name.empty() ? nullptr : ByObjectName(name);
}

Ref<Node> DialogueGuideTargets::FindMapObject(std::string_view name)
{
    // Without a block controller there is no map, and this holds for "MapEntrance" too, although
    // its answer is the hero and not a block.
    const GameContext& context = GameContent::Context();
    if (!context.blockCtrl)
        return nullptr;
    if (name == "MapEntrance") {
        const Ref<PlayerController> player = context.playerCtrl;
        return player && player->hero ? Ref<Node>(player->hero->GetNode()) : nullptr;
    }
    // The kind is chosen once, before the loop, so an unknown name returns without walking the
    // map.
    std::function<bool(const MapBlock&)> isKind;
    if (name == "ItemBox")
        isKind = [](const MapBlock& block) { return block.Is<ItemBox>(); };
    else if (name == "ResourcePoint")
        isKind = [](const MapBlock& block) { return block.Is<ResourcePoint>(); };
    else if (name == "SubMapEntry")
        isKind = [](const MapBlock& block) { return block.Is<SubMapEntry>(); };
    else if (name == "EnemyCamp")
        isKind = [](const MapBlock& block) { return block.Is<EnemyCamp>(); };
    else
        return nullptr;
    // Tiles without a block are skipped. Among several blocks of one kind, the order of
    // `mapBlocks` decides, not the distance to the hero.
    for (const auto& [tile, block] : context.blockCtrl->mapBlocks)
        if (block && isKind(*block))
            return block->GetNode();
    return nullptr;
}

Ref<BuildingCard> DialogueGuideTargets::FindBuildingCard(std::string_view buildName)
{
    // This lookup does not test whether the card is shown, unlike the searches for controls. Cards
    // without a building are skipped.
    for (const Ref<BuildingCard>& card : World::FindAll<BuildingCard>())
        if (card->building && card->building->BuildName() == buildName)
            return card;
    return nullptr;
}

std::vector<Ref<RectTransform>> DialogueGuideTargets::KeptInSight(std::string_view targetName)
{
    if (targetName != "HeroSpeedUI")
        return {};
    const Ref<Body> hero = HeroBody();
    // The hero is checked before the comparison for the same reason as in FindControl: a null hero
    // would match a bar without a body.
    const Ref<HealthUI> bar =
        FirstInScene<HealthUI>([&](const HealthUI& each) { return hero && each.selfBody == hero; });
    std::vector<Ref<RectTransform>> parts;
    if (bar)
        for (const Ref<RectTransform>& part : bar->GetNode()->GetAllInChildren<RectTransform>())
            if (part->Width() > 0 && part->Height() > 0)
                parts.push_back(part);
    return parts;
}

Vector2 DialogueGuideTargets::HintPosition(Vector2 center, Vector2 size, Vector2 parentSize, float hintPreferredWidth)
{
    const float halfWidth = parentSize.x / 2;
    const float halfHeight = parentSize.y / 2;
    // Coordinates are measured from the parent's centre with y upwards, so the edges lie at plus
    // and minus half its size. In a parent 1920 high, a hole 100 high at y 0 puts the hint at 0 +
    // 50 + 40 = 90.
    const float above = center.y + size.y / 2 + 40;
    float y = above;
    // In the same parent, a hole 100 high at y 900 gives 990, and 1020 exceeds 940, so the hint
    // goes below, to 900 - 50 - 40 = 810.
    if (above + 30 > halfHeight - 20) {
        y = center.y - size.y / 2 - 40;
        // When neither side has room, above wins. A hole 1800 high at y 0 gives 940 above and -940
        // below; -970 is under -940, so y returns to 940.
        if (y - 30 < 20 - halfHeight)
            y = above;
    }
    // For a parent 1080 wide and a hint of 300, `half` is 160 and the limits are -360 and 360, so
    // a hole at x 500 gets its hint at 360.
    const float half = (hintPreferredWidth + 20) / 2;
    const float lower = half - halfWidth + 20;
    const float upper = halfWidth - half - 20;
    // A hint too wide for the parent makes `lower` greater than `upper`. This form still gives a
    // defined result then, whereas std::clamp requires ordered limits.
    const float x = center.x < lower ? lower : std::min(center.x, upper);
    return {x, y};
}

float DialogueGuideTargets::BoxRaise(std::string_view name)
{
    // The first two cases compare whole names, while the action buttons go by prefix, so the raise
    // is the same whatever label follows. Any name not listed leaves the box in its usual place.
    if (name == "QuickbarSlots" || name == "CompletedSlot")
        return 500;
    if (name == "BackpackButton")
        return 400;
    if (name.starts_with("ActionButton_"))
        return 1300;
    return 0;
}

float DialogueGuideTargets::IntroScale(float elapsed)
{
    // From the end of the intro on, the scale is exactly 1, without rounding left over from the
    // formula.
    if (elapsed >= DialogueCanvas::HoleIntroSeconds)
        return 1;
    // The clamp matters for a negative `elapsed`, which then counts as the start.
    const float t = std::clamp(elapsed / DialogueCanvas::HoleIntroSeconds, 0.0f, 1.0f);
    // Starts and ends with zero speed: t = 0.25 gives 0.1875 - 0.03125 = 0.15625, and t = 0.5
    // gives 0.5.
    const float eased = 3 * t * t - 2 * t * t * t;
    return DialogueCanvas::HoleIntroScale + eased * (1 - DialogueCanvas::HoleIntroScale);
}

} // namespace ringpath::game

/*
 * Drives the research bench screen over a backpack and a warehouse and checks that its two lists
 * follow the stores and the research record. Opening the bench fills one list with blueprints
 * still worth researching and another with unlocked weapon recipes. Choosing a row enables the
 * button, and the button researches that stack in the store that holds it. The helpers read rows
 * back from the live screen, so a test has to fetch them again after a research.
 */
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/base/build/BuildScreensFixture.h"
#include "game/base/research/BlueprintResearchSystem.h"
#include "game/base/research/screens/ResearchBenchCanvas.h"
#include "game/base/research/screens/ResearchBlueprintItemUI.h"
#include "game/base/research/screens/ResearchedRecipeSlot.h"
#include "game/items/screens/ItemTooltip.h"

namespace ringpath::game {
namespace {

using Q = BlueprintQuality;

/// A shield's blueprint opens its weapon formula; a bandage's opens a craft formula, which the bench does not show.
class ResearchBenchTest : public BuildScreensFixture {
protected:
    void LayContent() override
    {
        for (const char* name : {"FixShield图纸", "FixBandage图纸"})
            AddContent(
                fmt::format("ScriptableObjects/ItemSO/材料/{}.yaml", name),
                fmt::format("{{asset: ItemData, itemName: {}, itemType: 材料, stackable: true, maxStack: 5}}", name));
        // The two blueprints differ only in the table that names them, so what the recipe list
        // shows depends on the kind of formula and not on the item.
        AddContent("configData/WeaponFormulaConfig.txt", "木盾&&装备台&图纸:FixShield图纸&1&2木材&&&&&\n");
        AddContent("configData/CraftFormulaConfig.txt", "绷带&&工作台&图纸:FixBandage图纸&1&1纤维\n");
        BlueprintResearchSystem::AutoCreate();
    }

    // The half second gives the screen time to open before the tests look for it.
    Ref<ResearchBenchCanvas> Open()
    {
        ResearchBenchCanvas::OpenBench();
        StepSeconds(0.5f);
        return BaseCanvas::Loaded<ResearchBenchCanvas>();
    }
    // Rows are siblings of their template. The template itself is skipped, and so are inactive
    // siblings, so only rows on display are counted, in child order.
    template <class Row>
    static std::vector<Ref<Row>> Shown(Ref<Node> templateNode)
    {
        std::vector<Ref<Row>> rows;
        for (const Ref<Node>& child : templateNode->Parent()->Children())
            if (child != templateNode && child->IsActiveSelf())
                rows.push_back(child->Get<Row>());
        return rows;
    }
    std::vector<Ref<ResearchBlueprintItemUI>> Blueprints(const ResearchBenchCanvas& screen)
    {
        return Shown<ResearchBlueprintItemUI>(screen.blueprintItemPrefab->GetNode());
    }
    std::vector<Ref<ResearchedRecipeSlot>> Recipes(const ResearchBenchCanvas& screen)
    {
        return Shown<ResearchedRecipeSlot>(screen.researchedSlotPrefab->GetNode());
    }
    // A plan is one unit in a stack of its own, so tests can tell two copies of one blueprint
    // apart by pointer.
    static std::shared_ptr<ItemInstance> Plan(std::string_view name, Q quality)
    {
        return std::make_shared<ItemInstance>(PrefabManager::GetItemData(name), 1, false, quality);
    }
};

TEST_F(ResearchBenchTest, BlueprintsOfBothStoresAreListedAndEachIsTakenFromWhereItLies)
{
    BuildWarehouse({});
    // Two copies of one blueprint lie in different stores at different qualities, so the research
    // has to find the store of the chosen copy and not just any copy.
    const auto carried = Plan("FixShield图纸", Q::Normal);
    const auto stored = Plan("FixShield图纸", Q::Excellent);
    Backpack().AddItem(carried);
    Storage().AddItem(stored);
    Backpack().AddItem(Plan("FixBandage图纸", Q::Normal));

    const Ref<ResearchBenchCanvas> screen = Open();
    ASSERT_TRUE(screen && screen->IsOpen());
    EXPECT_EQ(screen->titleText->GetText(), "研究台");
    const auto rows = Blueprints(*screen);
    // The order is the carried shield, the bandage and the stored shield, so rows[2] is the
    // warehouse copy although it was added before the bandage.
    ASSERT_EQ(rows.size(), 3u) << "backpack first, then warehouse";
    EXPECT_EQ(rows[0]->Blueprint(), carried);
    EXPECT_EQ(rows[2]->Blueprint(), stored);
    EXPECT_EQ(rows[0]->descText->GetText(), "解锁: 木盾");
    EXPECT_FALSE(screen->upgradeButton->IsInteractable()) << "nothing is chosen";
    EXPECT_TRUE(Recipes(*screen).empty());

    // Choosing a row marks that row alone and is what makes the button usable.
    rows[2]->OnSelectButtonClick();
    EXPECT_TRUE(rows[2]->selectedIndicator->IsActiveSelf());
    EXPECT_FALSE(rows[0]->selectedIndicator->IsActiveSelf());
    ASSERT_TRUE(screen->upgradeButton->IsInteractable());
    screen->upgradeButton->Click();
    // Only the warehouse copy is spent. The one in the backpack still counts 1, which shows that
    // the first store with a match was not used instead.
    EXPECT_EQ(Count(Storage(), "FixShield图纸"), 0);
    EXPECT_EQ(Count(Backpack(), "FixShield图纸"), 1);
    EXPECT_FALSE(screen->upgradeButton->IsInteractable());

    // The Normal copy is no longer worth researching; the bandage's formula is no weapon and is not shown.
    const auto after = Blueprints(*screen);
    // The carried shield is still in the backpack but no longer listed: its Normal is below the
    // Excellent just recorded.
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]->Blueprint()->data->itemName, "FixBandage图纸");
    // The bandage is researched as well, yet the recipe list below stays at one row.
    after[0]->OnSelectButtonClick();
    screen->OnResearchButtonClicked();
    const auto recipes = Recipes(*screen);
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_EQ(recipes[0]->nameText->GetText(), "木盾");
    EXPECT_EQ(recipes[0]->Quality(), Q::Excellent);
}

TEST_F(ResearchBenchTest, RestingOnAFormulaShowsTheProductAtItsQualityAndAStackThatLeftIsNotResearched)
{
    Inventory chest("箱", 100, 10);
    chest.items = {Plan("FixShield图纸", Q::Legendary)};
    // The record is set through the system directly, from a chest that the bench does not look at.
    // Mythic lies above Legendary, so the backpack copy is still listed.
    BlueprintResearchSystem::Instance()->ResearchBlueprint(chest.items[0], &chest);
    const auto gone = Plan("FixShield图纸", Q::Mythic);
    Backpack().AddItem(gone);
    const Ref<ResearchBenchCanvas> screen = Open();

    const Ref<ResearchedRecipeSlot> shield = Recipes(*screen).at(0);
    // The hover handler is called directly with what the slot would hand over. The tooltip shows
    // the product 木盾 and not its blueprint, at the researched quality.
    screen->OnResearchedSlotHover(shield->Config(), shield->Quality(), shield->GetNode()->Get<RectTransform>());
    const Ref<ItemTooltip> tooltip = screen->GetNode()->Find("ItemTooltip")->Get<ItemTooltip>();
    ASSERT_TRUE(tooltip && tooltip->CurrentItem());
    EXPECT_EQ(tooltip->CurrentItem()->data->itemName, "木盾");
    EXPECT_EQ(tooltip->CurrentItem()->quality, Q::Legendary);
    screen->OnResearchedSlotExit();
    EXPECT_FALSE(tooltip->CurrentItem());

    Blueprints(*screen).at(0)->OnSelectButtonClick();
    // The stack leaves after it was chosen, so the screen still holds a choice that no store
    // contains. The research then logs a message and the record stays at Legendary instead of
    // rising to Mythic.
    Backpack().RemoveItemInstance(gone, 1);
    screen->OnResearchButtonClicked();
    EXPECT_TRUE(WasLogged("找不到图纸所在的背包"));
    EXPECT_EQ(BlueprintResearchSystem::Instance()->GetResearchedQuality("FixShield图纸"), Q::Legendary);
}

} // namespace
} // namespace ringpath::game

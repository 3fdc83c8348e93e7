/*
 * Runs BlueprintResearchSystem over small formula tables written by the fixture and checks what a
 * researched blueprint leaves behind. A successful research takes one unit out of the given
 * inventory, raises the quality recorded under the blueprint's base name and notifies the
 * listeners; a refused one leaves the stacks as they were. The recorded quality then drives recipe
 * unlocks, saved data, display names and drop quality. SetUp puts the formula rows in place before
 * DataManager::Init and creates the system after it, so the tests start with an empty record.
 */
#include "game/base/research/BlueprintResearchSystem.h"

#include "game/config/DataManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFixture.h"

namespace ringpath::game {
namespace {

using Q = BlueprintQuality;

/// Two blueprints of our own: one opens the bow's weapon formula; the other is named by a weapon and a craft formula,
/// and the craft formula wins.
class BlueprintResearchSystemTest : public ItemFixture {
protected:
    void SetUp() override
    {
        Define("材料", "FixBow图纸", "stackable: true, maxStack: 5");
        Define("材料", "FixArrow图纸", "stackable: true, maxStack: 5");
        ItemFixture::SetUp();
        // FixArrow图纸 stands in a weapon row (FixSword) and in a craft row (FixArrow), which gives
        // the tests one blueprint with two candidate recipes. FixBow图纸 has a single row.
        AddContent("configData/WeaponFormulaConfig.txt", "FixBow&&装备台&图纸:FixBow图纸&1&2FixWood&&&&&\n"
                                                         "FixSword&&装备台&图纸:FixArrow图纸&1&2FixOre&&&&&\n");
        AddContent("configData/CraftFormulaConfig.txt", "FixArrow&&工作台&图纸:FixArrow图纸&5&1FixWood\n");
        DataManager::Init();
        BlueprintResearchSystem::AutoCreate();
        Step();
        research = BlueprintResearchSystem::Instance();
        ASSERT_TRUE(research);
        // The callback does not own the fixture it captures. It turns each event into text such as
        // "FixBow图纸:优秀", so one list shows names, qualities and order together.
        research->OnBlueprintResearched.Add(Callback<void(const std::string&, BlueprintQuality)>::Unowned(
            [this](const std::string& name, BlueprintQuality quality) {
                heard.push_back(fmt::format("{}:{}", name, BlueprintQualityHelper::GetQualityName(quality)));
            }));
    }

    BlueprintResearchSystem* research = nullptr;
    std::vector<std::string> heard;
};

TEST_F(BlueprintResearchSystemTest, ABetterCopyRaisesTheRecordAndAWorseOneIsRefused)
{
    Inventory chest("箱", 100, 10);
    // The order matters: Excellent sets the record, Normal lies below it and is refused, and Rare
    // lies above it and raises it. The chest holds one unit of each.
    const auto excellent = Make("FixBow图纸", 1, Q::Excellent);
    const auto normal = Make("FixBow图纸", 1, Q::Normal);
    const auto rare = Make("FixBow图纸", 1, Q::Rare);
    for (const auto& stack : {excellent, normal, rare})
        chest.items.push_back(stack);

    EXPECT_TRUE(research->ResearchBlueprint(excellent, &chest));
    EXPECT_FALSE(research->ResearchBlueprint(normal, &chest));
    EXPECT_TRUE(WasLogged("[BlueprintResearch] FixBow图纸 已经研究过了（当前最高品质：优秀）"));
    EXPECT_TRUE(research->ResearchBlueprint(rare, &chest));
    EXPECT_THAT(heard, testing::ElementsAre("FixBow图纸:优秀", "FixBow图纸:稀有"));
    EXPECT_EQ(research->GetResearchedQuality("FixBow图纸"), Q::Rare);
    EXPECT_TRUE(WasLogged("[PopMsgPanel] ShowMsg: 研究成功！解锁配方: FixBow（稀有）"));
    // The stacks are compared by pointer, so this also tells which one is left: the two accepted
    // stacks of one unit are gone.
    EXPECT_THAT(chest.items, testing::ElementsAre(normal)) << "the refused stack stays";

    // The name's suffix asks for a quality; a name without one for any.
    EXPECT_TRUE(research->IsResearched("FixBow图纸"));
    // The record is Rare, so a name that asks for Rare is met and one that asks for Epic is not.
    EXPECT_TRUE(research->IsResearched("FixBow图纸·稀有"));
    EXPECT_FALSE(research->IsResearched("FixBow图纸·史诗"));
    EXPECT_FALSE(research->ResearchBlueprint(Make("FixPlan图纸"), &chest)) << "no formula names it";
    EXPECT_TRUE(WasLogged("[BlueprintResearch] FixPlan图纸 不是图纸"));
}

TEST_F(BlueprintResearchSystemTest, TheUnitComesFromTheChosenStackWhateverComesBeforeIt)
{
    Inventory chest("箱", 100, 10);
    // Both stacks hold the same item, so taking a unit by item name alone could reach the front
    // one. Its quantity of 2 has to stay as it is.
    const auto normal = Make("FixBow图纸", 2, Q::Normal);
    const auto excellent = Make("FixBow图纸", 1, Q::Excellent);
    chest.items = {normal, excellent};
    ASSERT_TRUE(research->ResearchBlueprint(excellent, &chest));
    EXPECT_THAT(chest.items, testing::ElementsAre(normal));
    EXPECT_EQ(normal->quantity, 2);
    EXPECT_EQ(research->GetResearchedQuality("FixBow图纸"), Q::Excellent);
}

TEST_F(BlueprintResearchSystemTest, ACraftFormulaWinsOverAWeaponFormulaForOneBlueprint)
{
    // The quality suffix is dropped before the lookup: "FixArrow图纸·精良" is looked up as
    // "FixArrow图纸".
    EXPECT_EQ(BlueprintResearchSystem::GetRecipeForBlueprint("FixArrow图纸·精良"), "FixArrow");
    EXPECT_EQ(BlueprintResearchSystem::GetRecipeForBlueprint("FixBow图纸"), "FixBow");
    EXPECT_EQ(BlueprintResearchSystem::GetRecipeForBlueprint("FixPlan图纸"), std::nullopt);
    EXPECT_FALSE(BlueprintResearchSystem::IsBlueprint(Def("FixPlan图纸").Get())) << "图纸 in the name is not enough";

    Inventory chest("箱", 100, 10);
    chest.items = {Make("FixArrow图纸", 1, Q::Fine), Make("FixBow图纸")};
    // Researching the only unit of the first stack removes that stack, so index 0 in the next call
    // is already FixBow图纸.
    research->ResearchBlueprint(chest.items[0], &chest);
    research->ResearchBlueprint(chest.items[0], &chest);
    const OrderedMap<std::string, Q> recipes = research->GetResearchedRecipes();
    EXPECT_EQ(recipes.size(), 2u);
    EXPECT_EQ(recipes.at("FixArrow"), Q::Fine);
    EXPECT_EQ(recipes.at("FixBow"), Q::Normal);
    EXPECT_TRUE(research->IsRecipeUnlockedByBlueprint("FixArrow"));
    // FixSword's row names the researched FixArrow图纸 too, but the blueprint unlocks only the
    // recipe that won.
    EXPECT_FALSE(research->IsRecipeUnlockedByBlueprint("FixSword"));
    EXPECT_EQ(research->GetRecipeUnlockedQuality("FixArrow"), Q::Fine);
}

TEST_F(BlueprintResearchSystemTest, ALoadKeepsTheBetterQualityOfBothFormsAndWritesOnlyTheNewOne)
{
    BlueprintResearchSaveData data;
    // The two forms disagree on purpose: FixBow图纸 has Rare against 优秀 and keeps Rare, while
    // FixArrow图纸 has Normal against 史诗 and rises to Epic. FixOld图纸 has no suffix and counts as
    // Normal.
    data.blueprintQualities = {{"FixBow图纸", static_cast<int>(Q::Rare)},
                               {"FixArrow图纸", static_cast<int>(Q::Normal)}};
    data.researchedBlueprints = {"FixBow图纸·优秀", "FixArrow图纸·史诗", "FixOld图纸"};
    research->ApplyData(SavedRecord::Of(data));
    EXPECT_EQ(research->GetResearchedQuality("FixBow图纸"), Q::Rare);
    EXPECT_EQ(research->GetResearchedQuality("FixArrow图纸"), Q::Epic);
    EXPECT_EQ(research->GetResearchedQuality("FixOld图纸"), Q::Normal);

    const auto saved = research->CaptureData().As<BlueprintResearchSaveData>();
    EXPECT_TRUE(saved.researchedBlueprints.empty());
    ASSERT_EQ(saved.blueprintQualities.size(), 3u);
    // Index 1 relies on the entries keeping the order in which they were loaded.
    EXPECT_EQ(saved.blueprintQualities[1].blueprintName, "FixArrow图纸");
    EXPECT_EQ(saved.blueprintQualities[1].quality, static_cast<int>(Q::Epic));

    research->ResetToDefault();
    EXPECT_FALSE(research->GetResearchedQuality("FixBow图纸"));
}

TEST_F(BlueprintResearchSystemTest, NamesTooltipsAndDropsFollowTheResearch)
{
    // This stack is made before the research and is never researched itself. Its name changes
    // later because DisplayName looks at the current record.
    const auto plan = Make("FixBow图纸", 1, Q::Normal);
    EXPECT_EQ(plan->DisplayName(), "FixBow图纸");
    EXPECT_EQ(BlueprintQualityHelper::DetermineDropQuality("FixBow图纸", 3), Q::Normal);
    Inventory chest("箱", 100, 10);
    chest.items = {Make("FixBow图纸", 1, Q::Excellent)};
    research->ResearchBlueprint(chest.items[0], &chest);
    EXPECT_EQ(plan->DisplayName(), "FixBow图纸(已解锁)");
    // With Excellent recorded the next step is Fine, and 3 permits it. With 2 the result stops at
    // Excellent.
    EXPECT_EQ(BlueprintQualityHelper::DetermineDropQuality("FixBow图纸", 3), Q::Fine) << "one above the research";
    EXPECT_EQ(BlueprintQualityHelper::DetermineDropQuality("FixBow图纸", 2), Q::Excellent) << "as far as the chapter";
}

} // namespace
} // namespace ringpath::game

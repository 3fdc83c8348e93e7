/*
 * Checks the loading of item data, body and building templates, and the settings asset from the
 * content folders into lookups by name. Tests add fixture files first, run the load to its end and
 * then query PrefabManager or the libraries beside it. The lookups are static, so a file added
 * after a load would not be picked up by the next one.
 */
#include "game/config/PrefabManager.h"

#include "game/config/GameSettings.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class PrefabManagerTest : public EngineTest {
protected:
    static std::string Item(std::string_view name, std::string_view type = "资源")
    {
        // Writes an item asset as one line of YAML; the doubled braces are how fmt prints a single
        // one.
        return fmt::format("{{asset: ItemData, itemName: {}, itemType: {}, icon: {{emoji: 🪵}}}}", name, type);
    }

    void Load()
    {
        // The task does its work before its first pause, so the lookups can be used at once, while
        // the task itself ends with the next step.
        Task loading = PrefabManager::LoadPrefabs();
        EXPECT_TRUE(PrefabManager::isLoaded()) << "everything is loaded in the first step";
        EXPECT_FALSE(loading.IsDone());
        Step();
        EXPECT_TRUE(loading.IsDone()) << "and it ends a frame later";
    }
};

TEST_F(PrefabManagerTest, FindsItemsByTheirExactNameInTheTypeFoldersOnly)
{
    AddContent("ScriptableObjects/ItemSO/资源/测试/Fixture桦木.yaml", Item("Fixture桦木"));
    AddContent("ScriptableObjects/ItemSO/消耗品/FixtureBerry.yaml", Item("FixtureBerry", "消耗品"));
    // This file lies directly in ItemSO and not in a type folder. GetItemData therefore doesn't
    // know it, although ItemLibrary lists it.
    AddContent("ScriptableObjects/ItemSO/FixtureLoose.yaml", Item("FixtureLoose"));
    Load();

    EXPECT_TRUE(PrefabManager::GetItemData("Fixture桦木"));
    EXPECT_TRUE(PrefabManager::itemSOPrefabs().at("资源").contains("Fixture桦木"));
    EXPECT_TRUE(PrefabManager::itemSOPrefabs().at("消耗品").contains("FixtureBerry"));
    // Names are matched with their letter case, so the lower-case spelling finds nothing.
    EXPECT_FALSE(PrefabManager::GetItemData("fixtureberry"));
    EXPECT_FALSE(PrefabManager::GetItemData(""));
    EXPECT_FALSE(PrefabManager::GetItemData("FixtureLoose"));
    EXPECT_TRUE(std::ranges::any_of(ItemLibrary::Items(),
                                    [](const Ref<ItemData>& item) { return item->itemName == "FixtureLoose"; }));

    Load();
    // The four entries are the type folders; a second load must neither add to them nor report the
    // items as repeated.
    EXPECT_EQ(PrefabManager::itemSOPrefabs().size(), 4u) << "a second load loads nothing again";
}

TEST_F(PrefabManagerTest, ARepeatedItemNameIsAnErrorNamingBothPlaces)
{
    AddContent("ScriptableObjects/ItemSO/资源/A.yaml", Item("Fixture双"));
    AddContent("ScriptableObjects/ItemSO/材料/B.yaml", Item("Fixture双", "材料"));
    Load();
    // The 资源 folder is read before 材料, so B is the file reported and the item from A is kept.
    ExpectError("ScriptableObjects/ItemSO/材料/B");
    EXPECT_EQ(PrefabManager::GetItemData("Fixture双")->itemType, ItemType::资源) << "the first one stays";
}

TEST_F(PrefabManagerTest, TemplatesAreFoundByTheirNames)
{
    AddContent("Body/FixtureDeer.yaml", "name: FixtureDeer");
    AddContent("Build/FixtureHut.yaml", "name: FixtureHut");
    Load();
    EXPECT_TRUE(PrefabManager::bodyPrefabs().contains("FixtureDeer"));
    EXPECT_TRUE(PrefabManager::builds().contains("FixtureHut"));
    EXPECT_TRUE(MonsterLibrary::GetPrefab("FixtureDeer"));
    EXPECT_FALSE(MonsterLibrary::GetPrefab(""));
    EXPECT_TRUE(std::ranges::count(MonsterLibrary::Names(), "FixtureDeer"));
}

TEST_F(PrefabManagerTest, GameSettingsAreTheContentsAsset)
{
    AddContent("ScriptableObjects/GameSettings.yaml", "{asset: GameSettings, attackDurabilityRate: 2}");
    // The settings are found without running the prefab load.
    ASSERT_TRUE(GameSettings::Instance());
    EXPECT_FLOAT_EQ(GameSettings::Instance()->attackDurabilityRate, 2);
    // A field the asset doesn't mention keeps its default, here 1.
    EXPECT_FLOAT_EQ(GameSettings::Instance()->defendDurabilityRate, 1);
}

} // namespace
} // namespace ringpath::game

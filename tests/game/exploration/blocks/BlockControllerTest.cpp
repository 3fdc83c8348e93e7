/*
 * Checks how the cells of a lap's plan turn into blocks: the template key picked for a cell, one
 * block made by hand on a tile, and a whole lap built and animated by the map. SetUp adds the
 * block controller before a test spawns a map, and the map's first step then fills the
 * controller's table of blocks. The lap test loads a real map so that the plan holds enough
 * spawning cells.
 */
#include "game/exploration/blocks/BlockController.h"

#include "BlockFixture.h"
#include "game/combat/BodyController.h"
#include "game/config/MapConfig.h"
#include "game/exploration/blocks/ItemBox.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/map/MapTile.h"

namespace ringpath::game {
namespace {

class BlockControllerTest : public BlockFixture {
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        AddContent("ScriptableObjects/MapConfig/FixField.yaml", "{asset: MapConfig, mapName: FixField, Size: 5}");
        blocks = Spawn("{}")->Add<BlockController>();
        // The camps of a real lap make their monsters' bodies.
        Spawn("{}")->Add<BodyController>();
    }

    /// The scene's map on a map; its first lap is planned and built on the next frame.
    Ref<MapController> Map(std::string_view name)
    {
        // The target is static state and is set before the controller is added, so that it is in
        // place when the lap is planned.
        MapController::SetTargetMap(MapController::LoadMapConfig(std::string(name)), PortalEntryType::FromStart, 0);
        return Spawn("{}")->Add<MapController>();
    }

    static PreviewTileInfo Spawning(SpawnType type, std::string prefabName = {},
                                    std::optional<std::string> pool = std::nullopt)
    {
        PreviewTileInfo info;
        info.hasSpawn = type != SpawnType::None;
        info.spawnType = type;
        info.prefabName = std::move(prefabName);
        info.boxPoolName = std::move(pool);
        return info;
    }

    Ref<BlockController> blocks;
};

TEST_F(BlockControllerTest, EachKindOfCellAsksForItsTemplate)
{
    struct Case {
        PreviewTileInfo info;
        const char* key;
    };
    // A prefab name wins over the pool name, which steps in when the name is empty. A resource
    // point with neither falls back to 树, while monsters and sub-map entries ignore the name. A
    // value outside the handled kinds, such as 9, gives an empty key even with a name set.
    const Case cases[] = {
        {Spawning(SpawnType::None, "树"), ""},
        {Spawning(SpawnType::Monster, "鹿"), "EnemyCamp"},
        {Spawning(SpawnType::ResourcePoint), "树"},
        {Spawning(SpawnType::ResourcePoint, "石堆"), "石堆"},
        {Spawning(SpawnType::Box, "WeaponBox", "ItemBox"), "WeaponBox"},
        {Spawning(SpawnType::Box, "", "ResourceBox"), "ResourceBox"},
        {Spawning(SpawnType::Box, "", "GemDrop"), "GemDrop"},
        {Spawning(SpawnType::EvacPoint), "EvacPoint"},
        {Spawning(SpawnType::SubMapEntry, "anything"), "SubMapEntry"},
        {Spawning(SpawnType::Merchant), "流浪狼商人"},
        {Spawning(static_cast<SpawnType>(9), "树"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockController::TemplateKey(c.info), c.key) << c.info.ToString();
}

TEST_F(BlockControllerTest, ABlockSitsOnItsTileIsRegisteredAndFilledFromItsCell)
{
    const Ref<MapController> map = Map("FixField");
    Step();
    const MapTilePtr tile = map->GetMapTile({1, 2});
    ASSERT_TRUE(tile);
    PreviewTileInfo info = Spawning(SpawnType::Box, "ItemBox");
    info.displayName = "旧箱子";
    info.drops.push_back(Drop("FixWood", 2));

    const Ref<MapBlock> block = blocks->CreateMapBlock(GameContent::Context(), tile, info, 0);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->GetNode()->Name(), "ItemBox");
    EXPECT_EQ(block->GetNode()->Parent(), tile->Instance());
    EXPECT_EQ(block->selfTile, tile);
    EXPECT_EQ(block->Coordinate(), Vector2Int(1, 2));
    EXPECT_EQ(block.As<ItemBox>()->inventory()->inventoryName, "旧箱子");
    Ref<MapBlock> found;
    EXPECT_TRUE(blocks->TryGetMapBlock({1, 2}, found));
    EXPECT_EQ(found, block);
    // The variable still holds the block from the lookup before, so the next check proves that a
    // miss clears it.
    EXPECT_FALSE(blocks->TryGetMapBlock({9, 9}, found));
    EXPECT_FALSE(found);

    EXPECT_FALSE(blocks->CreateMapBlock(GameContent::Context(), tile, Spawning(SpawnType::None), 0));
    // A cell without a spawn gives null quietly; an unknown template gives null too, but logs an
    // error.
    EXPECT_FALSE(blocks->CreateMapBlock(GameContent::Context(), tile, Spawning(SpawnType::Box, "NoSuchBox"), 0));
    ExpectError("[BlockController] 找不到 prefab: NoSuchBox");
}

TEST_F(BlockControllerTest, ALapsBlocksPopInOneAfterAnotherOverASecond)
{
    const Ref<MapController> map = Map("云杉原野");
    Step();
    ASSERT_TRUE(map->currentPreview());
    std::size_t spawned = 0;
    for (const auto& [coordinate, info] : map->currentPreview()->tiles)
        spawned += info->spawnType != SpawnType::None;
    ASSERT_GT(spawned, 3u);
    EXPECT_EQ(blocks->mapBlocks.size(), spawned);
    EXPECT_TRUE(WasLogged(fmt::format("[BlockController] 完成，生成 {} 个 Block。", spawned)));

    const float cells = static_cast<float>(map->currentPreview()->tiles.size());
    int index = 0;
    Ref<MapBlock> late;
    for (const auto& [coordinate, info] : map->currentPreview()->tiles) {
        // The position in the plan divided by its size is the cell's share of the lap: of 25
        // cells, index 17 gives 0.68 and index 18 gives 0.72, the first past 0.7. A cell without a
        // block leaves the variable empty, so the search goes on.
        if (static_cast<float>(index++) / cells > 0.7f && !late)
            blocks->TryGetMapBlock(coordinate, late);
    }
    ASSERT_TRUE(late);
    StepSeconds(0.5f);
    EXPECT_EQ(late->GetNode()->LocalScale(), Vector3(0)) << "a late cell waits for its turn";
    // That makes 1.3 s in all, enough for the last cell's turn and its own growth to end.
    StepSeconds(0.8f);
    for (const auto& [tile, block] : blocks->mapBlocks)
        EXPECT_NEAR(block->GetNode()->LocalScale().x, 1, 1e-4f) << block->GetNode()->Name();
}

} // namespace
} // namespace ringpath::game

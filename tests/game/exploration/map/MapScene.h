#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/blocks/BlockController.h"
#include "game/exploration/blocks/MapBlock.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/preview/PreviewData.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace ringpath::game {

/// A block that counts its visits and is done at once, or enters the sub-map that it is given.
class VisitBlock : public MapBlock {
public:
    Task HeroEnter(Ref<Hero> hero) override;

    /// The visits of each cell's blocks, which outlive the blocks.
    static std::map<std::pair<int, int>, int>& Visits();
    static int VisitsOf(int x, int z) { return Visits()[{x, z}]; }

    OptionalRef<MapConfig> subMap;

private:
    RINGPATH_FIELDS(VisitBlock, MapBlock, subMap)
};

/// The expedition scene's controllers over a map of the test's own, built as the scene builds them. The maps have no
/// spawns, so the blocks on them are the test's.
class MapScene : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetSize({1080, 1920});
        AddMap("试验环", 7, 14);
        AddMap("试验环_Boss", 4, 1);
        AddMap("试验小环", 4, 14);
        AddMap("试验洞", 5, 3);
        AddContent("MapBlock/VisitBlock.yaml", "VisitBlock: {}");
        DataManager::Init();
        PrefabManager::LoadPrefabs();
    }

    void AddMap(const std::string& name, int size, int maxDepth)
    {
        AddContent(fmt::format("ScriptableObjects/MapConfig/{}.yaml", name),
                   fmt::format("asset: MapConfig\nmapName: {}\nSize: {}\nmaxDepth: {}\n", name, size, maxDepth));
    }

    /// The scene's controllers in their order of creation, then their start.
    void Open(std::string_view mapName = "试验环")
    {
        Spawn(fmt::format("{{name: Map, MapController: {{mapConfig: ScriptableObjects/MapConfig/{}}}}}", mapName));
        Spawn("{name: Blocks, BlockController: {}}");
        Spawn("{name: Bodies, BodyController: {}}");
        Spawn("{name: Items, ItemController: {}}");
        Spawn("{name: Player, PlayerController: {}}");
        Spawn("{name: Expedition, GameProgress: {}}");
        Step();
        // The maps' own exit is no part of these walks.
        if (std::string_view(mapName).starts_with("试验"))
            Map()->ClearBlocks();
    }

    static Ref<MapController> Map() { return GameContent::Context().mapCtrl; }
    static Ref<GameProgress> Progress() { return GameContent::Context().gameProgress; }
    static std::shared_ptr<Loop> Walk() { return Progress()->loop; }
    static Ref<Hero> TheHero() { return GameContent::Context().playerCtrl->hero; }
    static MapTilePtr Tile(int x, int z) { return Map()->GetMapTile({x, z}); }

    /// A counting block planned on the cell and made by the block controller.
    static Ref<VisitBlock> PutBlock(int x, int z, SpawnType planned = SpawnType::Box)
    {
        PreviewTileInfo& info = *Map()->currentPreview()->GetTile({x, z});
        info.hasSpawn = true;
        info.spawnType = planned;
        info.prefabName = "VisitBlock";
        const Ref<MapBlock> block =
            GameContent::Context().blockCtrl->CreateMapBlock(GameContent::Context(), Tile(x, z), info, 0);
        return block.As<VisitBlock>();
    }

    /// Takes the scene down, as a change of scene does.
    static void Close()
    {
        for (const Ref<Node>& node : World::TopNodes())
            node->DestroyNow();
    }

    static bool HasBlock(int x, int z)
    {
        Ref<MapBlock> block;
        return GameContent::Context().blockCtrl->TryGetMapBlock({x, z}, block) && block;
    }

    /// Steps until the task has finished, at most a minute of game time.
    void Finish(const Task& task)
    {
        for (int frame = 0; frame < 3600 && !task.IsDone(); ++frame)
            Step();
        ASSERT_TRUE(task.IsDone());
    }
};

} // namespace ringpath::game

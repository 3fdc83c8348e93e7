/*
 * Turns the map's current preview into block nodes and remembers them by tile. The map's
 * CreateBlocks hook starts it: OnCreateBlocks gathers the usable cells, and CreateMapBlock picks a
 * template for each, copies it, sets the block up and starts its pop-in. TryGetMapBlock later goes
 * from a coordinate to the tile and from there to the block. The map controller is read from the
 * context on each use, not stored.
 */
#include "game/exploration/blocks/BlockController.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/blocks/MapBlock.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/map/MapTile.h"
#include "game/exploration/preview/PreviewData.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {

RINGPATH_REGISTER(BlockController)

namespace {

constexpr float PopInSeconds = 0.2f;

std::string OrDefault(const std::string& name, std::string_view fallback)
{
    return name.empty() ? std::string(fallback) : name;
}

} // namespace

void BlockController::OnCreate()
{
    GameContent::Context().blockCtrl = this;
    GameContent::mapContent().CreateBlocks.Add(this, &BlockController::OnCreateBlocks);
}

void BlockController::OnDestroy()
{
    GameContext::Vacate(GameContent::Context().blockCtrl, this);
    GameContent::mapContent().CreateBlocks.Remove(this, &BlockController::OnCreateBlocks);
}

Ref<MapController> BlockController::mapCtrl() const
{
    return GameContent::Context().mapCtrl;
}

void BlockController::OnCreateBlocks(GameContext& context)
{
    Log::Info("[BlockController] 生成 Block 房间...");
    // Cleared before the preview check, so a lap without a preview leaves no blocks of the
    // previous lap to be found.
    mapBlocks.clear();
    const Ref<MapController> map = mapCtrl();
    if (!map || !map->currentPreview()) {
        Log::Error("[BlockController] preview 为空！");
        return;
    }
    // Gathered first because the delay step needs the total. The info pointers are borrowed from
    // the preview, which must stay in place until the loop below is done.
    std::vector<std::pair<std::shared_ptr<MapTile>, const PreviewTileInfo*>> cells;
    for (const auto& [coordinate, info] : map->currentPreview()->tiles)
        if (std::shared_ptr<MapTile> tile = map->GetMapTile(coordinate); tile && info)
            cells.emplace_back(std::move(tile), info.get());
    // Spreads the starts over one second: 20 cells give a step of 0.05, so the last one starts at
    // 0.95 and ends at about 1.15. Cells whose spawn is None are counted too and leave a gap in
    // the rhythm.
    const float step = cells.empty() ? 0 : 1.f / static_cast<float>(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        CreateMapBlock(context, cells[i].first, *cells[i].second, step * static_cast<float>(i));
    Log::Info("[BlockController] 完成，生成 {0} 个 Block。", mapBlocks.size());
}

std::string BlockController::TemplateKey(const PreviewTileInfo& info)
{
    switch (info.spawnType) {
    case SpawnType::Monster: return "EnemyCamp";
    case SpawnType::ResourcePoint: return OrDefault(info.prefabName, "树");
    case SpawnType::Box: {
        // The cell's own prefab name goes first, then the box pool's name; with neither, the key
        // is empty and CreateMapBlock logs an error.
        std::string key = info.prefabName.empty() ? info.boxPoolName.value_or("") : info.prefabName;
        // Without a GemDrop template of its own, a gem drop uses the ordinary item box.
        if (key == "GemDrop" && !PrefabManager::blockPrefabs().contains("GemDrop"))
            key = "ItemBox";
        return key;
    }
    case SpawnType::EvacPoint: return OrDefault(info.prefabName, "EvacPoint");
    case SpawnType::SubMapEntry: return "SubMapEntry";
    case SpawnType::Merchant: return OrDefault(info.prefabName, "流浪狼商人");
    default: return {};
    }
}

Ref<MapBlock> BlockController::CreateMapBlock(GameContext& /*context*/, std::shared_ptr<MapTile> tile,
                                              const PreviewTileInfo& info, float popInDelay)
{
    if (info.spawnType == SpawnType::None)
        return nullptr;
    const std::string key = TemplateKey(info);
    const auto found = PrefabManager::blockPrefabs().find(key);
    if (key.empty() || found == PrefabManager::blockPrefabs().end()) {
        // An empty key is reported just for boxes; other spawn types without a template name are
        // skipped silently.
        if (!key.empty() || info.spawnType == SpawnType::Box)
            Log::Error("[BlockController] 找不到 prefab: " + key);
        return nullptr;
    }
    const Ref<Node> copy = Instantiate(found->second);
    copy->SetName(key);
    const Ref<MapBlock> block = copy->Get<MapBlock>();
    if (!block) {
        Log::Error("[BlockController] 找不到 prefab: " + key);
        // The copy already exists at this point, so it is destroyed lest a node without a block
        // stay behind.
        copy->Destroy();
        return nullptr;
    }
    // Needs a map in the context, which OnCreateBlocks has checked. The block gets its tile and
    // map before its preview, and is entered in `mapBlocks` in between, so TryGetMapBlock already
    // finds it while ApplyPreview runs.
    mapCtrl()->OnCreateBlocks(block, tile);
    block->OnCreate(tile, mapCtrl());
    mapBlocks[tile] = block;
    block->ApplyPreview(info);
    PlayPopInAnimation(copy, popInDelay);
    return block;
}

bool BlockController::TryGetMapBlock(Vector2Int coordinate, Ref<MapBlock>& block) const
{
    block = nullptr;
    const Ref<MapController> map = mapCtrl();
    const std::shared_ptr<MapTile> tile = map ? map->GetMapTile(coordinate) : nullptr;
    if (!tile)
        return false;
    // Tiles are compared by pointer, so the lookup needs the same tile object that the block was
    // created with.
    const auto found = mapBlocks.find(tile);
    if (found == mapBlocks.end())
        return false;
    block = found->second;
    return static_cast<bool>(block);
}

void BlockController::PlayPopInAnimation(Ref<Node> target, float delay)
{
    if (!target)
        return;
    // Set at once rather than by the tween, so that the target stays invisible during its delay.
    // OutBack then overshoots full size briefly before settling at 1.
    target->SetLocalScale(0);
    Tweens::Scale(target, 1, PopInSeconds).SetDelay(delay).SetEase(Ease::OutBack);
}

} // namespace ringpath::game

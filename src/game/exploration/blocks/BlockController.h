#pragma once

#include "engine/core/Ordered.h"
#include "engine/core/Vector.h"
#include "framework/component/QorBehaviour.h"

#include <memory>

namespace ringpath::engine {
class Node;
}

namespace ringpath::game {

class GameContext;
class MapBlock;
class MapController;
class MapTile;
struct PreviewTileInfo;

/// The scene's blocks: on every new lap it turns the map's current plan into one block per cell with a spawn, from
/// the block templates by name, lets them pop in one after another over a second, and finds the block of a cell.
class BlockController : public framework::QorBehaviour {
public:
    int ExecutionOrder() const override { return -50; }

    /// Attached to the map's `CreateBlocks` hook.
    void OnCreateBlocks(GameContext& context);
    /// None for a cell without a spawn or with a missing template.
    Ref<MapBlock> CreateMapBlock(GameContext& context, std::shared_ptr<MapTile> tile, const PreviewTileInfo& info,
                                 float popInDelay);
    /// False, with no block, for a cell without a tile or without a block.
    bool TryGetMapBlock(Vector2Int coordinate, Ref<MapBlock>& block) const;
    /// Grows the target from nothing to its size after `delay` seconds.
    static void PlayPopInAnimation(Ref<Node> target, float delay);
    /// The template name that a cell's plan asks for; empty for none.
    static std::string TemplateKey(const PreviewTileInfo& info);

    Ref<MapController> mapCtrl() const;

    /// The blocks of the current map by tile.
    OrderedMap<std::shared_ptr<MapTile>, Ref<MapBlock>> mapBlocks;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    RINGPATH_FIELDS(BlockController, QorBehaviour)
};

} // namespace ringpath::game

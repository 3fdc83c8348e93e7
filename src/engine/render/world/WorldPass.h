#pragma once

#include "engine/render/world/WorldRenderer.h"

namespace ringpath::engine {

class Camera;

/// Knows the active renderers of the world, and paints them in order.
class WorldPass {
public:
    void Add(WorldRenderer& renderer);
    void Remove(WorldRenderer& renderer);

    /// Without a camera only backdrops are seen.
    void Draw(DrawList& list, Ref<Camera> camera);
    /// Rasterises the art of every renderer under `root`, switched on or not, as `camera` would show it now: ahead
    /// of a frame of play in which it first appears.
    static void RasterizeAhead(const Node& root, const Camera& camera);
    /// Paints the renderers that a sorting group holds.
    void DrawMembers(DrawList& list, const WorldRenderer& group, const WorldView& view);

private:
    struct Item {
        int order;
        float nearness;
        int rank;
        const WorldRenderer* renderer;
    };

    void CollectMembers(const Node& node, const WorldRenderer& group);
    void DrawItemsFrom(std::size_t first, DrawList& list, const WorldView& view);

    std::vector<WorldRenderer*> renderers;
    /// A stack: a group's members lie above the items among which the group itself is sorted.
    std::vector<Item> items;
};

} // namespace ringpath::engine

/*
 * Draws the renderers that a camera sees in sorted order, with a sorting group standing as one
 * item among them. Renderers enlist in a list without order, from which each draw collects its
 * items anew. The items work as a stack: a group that is drawn midway puts its members on top,
 * sorts and draws them, and takes them off again, so nested groups share one vector.
 */
#include "engine/render/world/WorldPass.h"

#include "engine/render/world/Backdrop.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/SortingGroup.h"
#include "engine/scene/Node.h"

namespace ringpath::engine {
namespace {

const WorldRenderer* GroupOn(const Node& node)
{
    const SortingGroup* group = node.Get<SortingGroup>().Get();
    return group && group->IsActive() ? group : nullptr;
}

// Looks for an active group on the renderer's node and above. A group is not its own member, but
// it can be one of a group further up.
bool IsInGroup(const WorldRenderer& renderer)
{
    for (const Node* node = renderer.GetNode(); node; node = node->ParentPointer())
        if (const WorldRenderer* group = GroupOn(*node); group && group != &renderer)
            return true;
    return false;
}

void RasterizeAheadUnder(const Node& node, const WorldView& view)
{
    for (const auto& component : node.ComponentSpan())
        if (component->Is<WorldRenderer>()) {
            const auto& renderer = static_cast<const WorldRenderer&>(*component);
            Guarded(&renderer, [&] { renderer.RasterizeAhead(view.For(renderer)); });
        }
    for (const auto& child : node.ChildSpan())
        RasterizeAheadUnder(*child, view);
}

} // namespace

void WorldPass::Add(WorldRenderer& renderer)
{
    renderer.slot = renderers.size();
    renderers.push_back(&renderer);
}

void WorldPass::Remove(WorldRenderer& renderer)
{
    // The slot counts only if the list has this very renderer there, so removing one that is not
    // enlisted does nothing.
    if (renderer.slot >= renderers.size() || renderers[renderer.slot] != &renderer)
        return;
    // The last renderer fills the gap, which saves shifting the rest. This changes the order of
    // the list, but drawing sorts its items anyway.
    renderers.back()->slot = renderer.slot;
    renderers[renderer.slot] = renderers.back();
    renderers.pop_back();
}

void WorldPass::Draw(DrawList& list, Ref<Camera> camera)
{
    const WorldView view = camera ? WorldView::Of(*camera) : WorldView();
    items.clear();
    for (const WorldRenderer* renderer : renderers) {
        // Without a camera only backdrops are drawn, under a default view.
        const bool isSeen = camera ? camera->Sees(renderer->GetNode()->GetLayer()) : renderer->Is<Backdrop>();
        if (!isSeen || IsInGroup(*renderer))
            continue;
        // Rounded, so that what stands in one row does not flicker with the last digit.
        const float depth = std::round(TransformPoint(view.worldToScreen, renderer->GetNode()->Position()).z * 4096);
        // Negated, so that the far ones sort first. A NaN would break the ordering that the sort
        // relies on, so it becomes 0. Depths that round to the same step leave the choice to the
        // instance id.
        items.push_back({renderer->sortingOrder, std::isnan(depth) ? 0 : -depth, renderer->InstanceId(), renderer});
    }
    DrawItemsFrom(0, list, view);
}

void WorldPass::RasterizeAhead(const Node& root, const Camera& camera)
{
    RasterizeAheadUnder(root, WorldView::Of(camera));
}

void WorldPass::DrawMembers(DrawList& list, const WorldRenderer& group, const WorldView& view)
{
    const std::size_t first = items.size();
    CollectMembers(*group.GetNode(), group);
    DrawItemsFrom(first, list, view);
}

void WorldPass::CollectMembers(const Node& node, const WorldRenderer& group)
{
    const auto add = [&](const WorldRenderer& member) {
        // Members have no depth of their own here: after `sortingOrder` the count of items so far
        // decides, which follows the walk through the tree.
        items.push_back({member.sortingOrder, 0, static_cast<int>(items.size()), &member});
    };
    // An inner group goes in as a single item and the walk ends there, since its own draw collects
    // what lies below it.
    if (const WorldRenderer* inner = GroupOn(node); inner && inner != &group) {
        add(*inner);
        return;
    }
    for (const auto& component : node.ComponentSpan())
        if (component->IsActive() && component->Is<WorldRenderer>() && !component->Is<SortingGroup>())
            add(static_cast<const WorldRenderer&>(*component));
    for (const auto& child : node.ChildSpan())
        if (child->IsActiveSelf())
            CollectMembers(*child, group);
}

void WorldPass::DrawItemsFrom(std::size_t first, DrawList& list, const WorldView& view)
{
    std::ranges::sort(std::span(items).subspan(first), {},
                      [](const Item& item) { return std::tuple(item.order, item.nearness, item.rank); });
    // Drawing a group pushes more items, which can move the vector's storage. So the loop goes by
    // index up to an end fixed beforehand, and refers to the renderer and not to its item.
    for (std::size_t i = first, end = items.size(); i < end; ++i) {
        const WorldRenderer& renderer = *items[i].renderer;
        Guarded(&renderer, [&] { renderer.Draw(list, view.For(renderer)); });
    }
    items.resize(first);
}

} // namespace ringpath::engine

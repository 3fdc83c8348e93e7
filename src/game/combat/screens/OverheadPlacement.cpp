#include "game/combat/screens/OverheadPlacement.h"

#include "engine/core/Store.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Body.h"
#include "game/combat/screens/HealthCanvas.h"
#include "game/combat/screens/HealthUI.h"
#include "game/presentation/camera/CameraManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

namespace ringpath::game {
namespace {

/// Layout units between two blocks that had to move apart.
constexpr float blockGap = 6;
/// Layout units at the screen's top that the battle's and the walk's own controls take, which no block rises into.
constexpr float topRoom = 240;

struct Moves {
    int frame = -1;
    std::vector<std::pair<Ref<Body>, Vector2>> byBody;
};

bool Overlap(const Rect& a, const Rect& b)
{
    return !a.Intersection(b).IsEmpty();
}

/// The least move of `rect` by one of `verticals` and a step sideways that clears every block in `laid`, keeps it
/// within the screen's width and its top under `ceiling`; none when no such move is found.
std::optional<Vector2> LeastMoveBy(const Rect& rect, const std::vector<Rect>& laid, const std::vector<float>& verticals,
                                   float gap, float screenWidth, float ceiling)
{
    std::vector<float> sideways{0};
    for (const Rect& other : laid) {
        sideways.push_back(other.x + other.width + gap - rect.x);
        sideways.push_back(other.x - gap - rect.x - rect.width);
    }
    std::optional<Vector2> best;
    for (const float vertical : verticals)
        for (const float side : sideways) {
            if (best && std::abs(side) + std::abs(vertical) >= std::abs(best->x) + std::abs(best->y))
                continue;
            const Rect moved{rect.x + side, rect.y + vertical, rect.width, rect.height};
            // A block wider than the screen keeps to its left edge.
            const bool onScreen =
                side == 0 || (moved.x >= 0 && moved.x + moved.width <= std::max(screenWidth, moved.width));
            if (onScreen && moved.y + moved.height <= ceiling &&
                std::none_of(laid.begin(), laid.end(), [&](const Rect& other) { return Overlap(moved, other); }))
                best = Vector2(side, vertical);
        }
    return best;
}

/// The least move of `rect` that clears every block in `laid`: straight up over a block, or sideways past one, or
/// both, whichever is shortest; down only where no way up keeps the block under `ceiling`, as little as brings it
/// under the ceiling or else under a block.
Vector2 LeastMove(const Rect& rect, const std::vector<Rect>& laid, float gap, float screenWidth, float ceiling)
{
    std::vector<float> ups{0}, downs;
    // A block that grew past the ceiling where it stands (a row of buffs over a bar at the top) comes down by as much.
    if (const float over = rect.y + rect.height - ceiling; over > 0)
        downs.push_back(-over);
    for (const Rect& other : laid) {
        ups.push_back(other.y + other.height + gap - rect.y);
        downs.push_back(other.y - gap - rect.height - rect.y);
    }
    std::erase_if(ups, [](float up) { return up < 0; });
    std::erase_if(downs, [](float down) { return down > 0; });
    if (const std::optional<Vector2> up = LeastMoveBy(rect, laid, ups, gap, screenWidth, ceiling))
        return *up;
    if (const std::optional<Vector2> down = LeastMoveBy(rect, laid, downs, gap, screenWidth, ceiling))
        return *down;
    // Rising over the highest block always clears them all.
    return Vector2(0, *std::max_element(ups.begin(), ups.end()));
}

/// The moves of the blocks of the bars shown this frame.
void LayOut(Moves& moves)
{
    moves.byBody.clear();
    const Ref<HealthCanvas> canvas = HealthCanvas::Existing();
    const Ref<RectTransform> screen = canvas ? canvas->GetNode()->Get<RectTransform>() : nullptr;
    if (!screen)
        return;
    std::vector<Ref<Body>> bodies;
    std::vector<Rect> blocks;
    float gap = blockGap;
    float scale = 1;
    canvas->ForeachBar([&](HealthUI& bar) {
        if (!bar.selfBody)
            return;
        const Ref<Canvas> overlay = bar.GetNode()->GetInParents<Canvas>();
        scale = overlay ? overlay->ScaleFactor() : 1;
        // Where the bar stands before any move.
        const Vector3 place =
            OverheadPlacement::ToScreen(bar.selfBody->headPosition()) + Vector3(0, bar.upOffset * scale, 0);
        Rect rect = bar.Footprint();
        rect.x += place.x;
        rect.y += place.y;
        bodies.push_back(bar.selfBody);
        blocks.push_back(rect);
        gap = blockGap * scale;
    });
    const Rect area = screen->ScreenRect();
    const std::vector<Vector2> separated =
        OverheadPlacement::Separate(blocks, gap, area.width, area.y + area.height - topRoom * scale);
    for (std::size_t i = 0; i < bodies.size(); ++i)
        moves.byBody.emplace_back(bodies[i], separated[i]);
}

} // namespace

Vector3 OverheadPlacement::ToScreen(Vector3 world)
{
    Ref<Camera> camera = Camera::Main();
    if (const Ref<CameraManager> manager = CameraManager::singleton(); manager && manager->camera)
        camera = manager->camera;
    if (!camera)
        return Vector3(0);
    const Vector3 point = camera->WorldToScreen(world);
    return Vector3(point.x, point.y, 0);
}

std::vector<Vector2> OverheadPlacement::Separate(const std::vector<Rect>& blocks, float gap, float screenWidth,
                                                 float ceiling)
{
    std::vector<std::size_t> order(blocks.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return blocks[a].y < blocks[b].y; });
    std::vector<Vector2> moves(blocks.size(), Vector2(0));
    std::vector<Rect> laid;
    for (const std::size_t index : order) {
        // A body near the screen's edge first brings its block inside, so that its bar and name are read whole.
        Rect inside = blocks[index];
        inside.x = std::max(0.0f, std::min(inside.x, screenWidth - inside.width));
        const Vector2 move =
            Vector2(inside.x - blocks[index].x, 0) + LeastMove(inside, laid, gap, screenWidth, ceiling);
        moves[index] = move;
        laid.push_back({blocks[index].x + move.x, blocks[index].y + move.y, blocks[index].width, blocks[index].height});
    }
    return moves;
}

Vector2 OverheadPlacement::Move(const Ref<Body>& body)
{
    Moves& moves = Store::Get<Moves>();
    if (moves.frame != Time::FrameCount()) {
        moves.frame = Time::FrameCount();
        LayOut(moves);
    }
    for (const auto& [laid, move] : moves.byBody)
        if (laid == body)
            return move;
    return Vector2(0);
}

void OverheadPlacement::PlaceAboveHead(const Ref<Node>& widget, const Ref<Body>& body, float upOffset)
{
    if (!body)
        return;
    // The offset is in layout units, which the canvas scales to the window.
    const Ref<Canvas> canvas = widget->GetInParents<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const Vector2 move = Move(body);
    widget->SetPosition(ToScreen(body->headPosition()) + Vector3(move.x, upOffset * scale + move.y, 0));
}

} // namespace ringpath::game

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

struct Moves {
    int frame = -1;
    std::vector<std::pair<Ref<Body>, Vector2>> byBody;
};

bool Overlap(const Rect& a, const Rect& b)
{
    return !a.Intersection(b).IsEmpty();
}

/// The least move of `rect` that clears every block in `laid` and keeps it within the screen's width: straight up
/// over a block, or sideways past one, or both, whichever is shortest.
Vector2 LeastMove(const Rect& rect, const std::vector<Rect>& laid, float gap, float screenWidth)
{
    std::vector<float> ups{0}, sideways{0};
    for (const Rect& other : laid) {
        ups.push_back(other.y + other.height + gap - rect.y);
        sideways.push_back(other.x + other.width + gap - rect.x);
        sideways.push_back(other.x - gap - rect.x - rect.width);
    }
    std::optional<Vector2> best;
    for (const float up : ups)
        for (const float side : sideways) {
            if (up < 0 || (best && std::abs(side) + up >= std::abs(best->x) + best->y))
                continue;
            const Rect moved{rect.x + side, rect.y + up, rect.width, rect.height};
            // A block wider than the screen keeps to its left edge.
            const bool onScreen =
                side == 0 || (moved.x >= 0 && moved.x + moved.width <= std::max(screenWidth, moved.width));
            if (onScreen &&
                std::none_of(laid.begin(), laid.end(), [&](const Rect& other) { return Overlap(moved, other); }))
                best = Vector2(side, up);
        }
    // Rising over the highest block always clears them all.
    return best.value_or(Vector2(0, *std::max_element(ups.begin(), ups.end())));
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
    canvas->ForeachBar([&](HealthUI& bar) {
        if (!bar.selfBody)
            return;
        const Ref<Canvas> overlay = bar.GetNode()->GetInParents<Canvas>();
        const float scale = overlay ? overlay->ScaleFactor() : 1;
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
    const std::vector<Vector2> separated = OverheadPlacement::Separate(blocks, gap, screen->ScreenRect().width);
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

std::vector<Vector2> OverheadPlacement::Separate(const std::vector<Rect>& blocks, float gap, float screenWidth)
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
        const Vector2 move = Vector2(inside.x - blocks[index].x, 0) + LeastMove(inside, laid, gap, screenWidth);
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

/*
 * Runs a hero's visit to a map cell as coroutines around two shared states: the block's
 * isLogicRunning flag and the current block in the map content. HeroEnter sets both and plays the
 * sway; the flag then stays on until the derived block or a closing screen clears it, which lets
 * WaitRunningComplete go on. WaitRunningComplete clears the current block and raises the left
 * hook, and HeroLeave does so when this is still the current block. Apart from that, the block
 * shifts and moves the landing point for a hop.
 */
#include "game/exploration/blocks/MapBlock.h"

#include "engine/async/Wait.h"
#include "engine/core/Math.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "game/exploration/blocks/FoliageSway.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapTile.h"
#include "game/hub/GameContent.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(MapBlock)

namespace {

constexpr float LeaveWaitSeconds = 0.2f;

/// A direction of unit length, or none when it is too short to have one.
Vector3 Direction(Vector3 vector)
{
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vector3(0);
}

// Compares the squared length, so a vector shorter than about 0.032 has no direction: 0.03 gives
// 0.0009 and is refused, 0.04 gives 0.0016 and passes.
bool IsNoDirection(Vector3 vector)
{
    return glm::dot(vector, vector) < 0.001f;
}

} // namespace

Vector2Int MapBlock::Coordinate() const
{
    // Without a tile the result is (0, 0), which a caller cannot tell from a real cell there.
    return selfTile ? selfTile->Coordinate() : Vector2Int(0);
}

void MapBlock::OnCreate(std::shared_ptr<MapTile> tile, Ref<MapController> /*mapController*/)
{
    selfTile = std::move(tile);
    _originalPosition = GetNode()->Position();
    // GetOrAdd keeps a sway that the node already has. The list is gathered after this loop so
    // that it holds the added ones too; PlayFoliageSway passes over those that are inactive at the
    // time.
    for (const Ref<SpriteRenderer>& sprite : GetNode()->GetAllInChildren<SpriteRenderer>(Search::IncludeInactive))
        sprite->GetNode()->GetOrAdd<FoliageSway>();
    _foliageSwayComponents = GetNode()->GetAllInChildren<FoliageSway>(Search::IncludeInactive);
    _swayDuration = _foliageSwayComponents.empty() ? 0 : _foliageSwayComponents.front()->TotalDuration();
}

void MapBlock::ApplyPreview(const PreviewTileInfo& /*info*/) {}

Task MapBlock::HeroEnter(Ref<Hero> /*hero*/)
{
    isLogicRunning = true;
    MapContent& map = GameContent::mapContent();
    // Set before the hook runs, so that its listeners already find this block as the current one.
    map.SetCurrentBlock(this);
    GameContent::Run(map.UOnEnterBlock, Ref<MapBlock>(this));
    co_await PlayFoliageSway();
}

Task MapBlock::PlayFoliageSway()
{
    const Ref<GameProgress> progress = GameContent::Context().gameProgress;
    if (_foliageSwayComponents.empty() || !progress || !progress->loop)
        co_return;
    const std::vector<Vector2Int>& path = progress->loop->path();
    const auto current = std::find(path.begin(), path.end(), progress->loop->currentCoordinate());
    if (current == path.end())
        co_return;
    const auto count = static_cast<std::ptrdiff_t>(path.size());
    // The path is a ring, and adding count keeps the index from going negative: on 8 cells, index
    // 0 gives (0 - 1 + 8) % 8 = 7, the last cell.
    const Vector2Int previous = path[static_cast<std::size_t>((current - path.begin() - 1 + count) % count)];
    for (const Ref<FoliageSway>& sway : _foliageSwayComponents)
        if (sway && sway->IsActive())
            sway->TriggerSwayFromPath(previous, *current);
    // Cuts the wait to whole milliseconds: 0.4567 s becomes 456, then 0.456 s.
    if (_swayDuration > 0)
        co_await WaitSeconds(static_cast<float>(TruncateToInt(_swayDuration * 1000)) / 1000);
}

Task MapBlock::WaitRunningComplete(Ref<Hero> /*hero*/)
{
    co_await WaitUntil([this] { return !isLogicRunning; });
    MapContent& map = GameContent::mapContent();
    map.SetCurrentBlock(nullptr);
    GameContent::Run(map.UOnLeaveBlock, Ref<MapBlock>(this));
    co_await WaitSeconds(LeaveWaitSeconds);
}

Task MapBlock::HeroLeave(Ref<Hero> /*hero*/)
{
    MapContent& map = GameContent::mapContent();
    // After WaitRunningComplete the current block is null, so the left hook is not raised twice
    // for one visit.
    if (map.currentBlock() == this) {
        map.SetCurrentBlock(nullptr);
        GameContent::Run(map.UOnLeaveBlock, Ref<MapBlock>(this));
    }
    co_return;
}

void MapBlock::ClearLogicOnClose(Ref<BaseCanvas> canvas)
{
    // The exchange moves the earlier callback into the new one before the assignment overwrites
    // the slot. The earlier one runs first, while the logic still counts as running.
    canvas->closeOnceCallback = {this, [this, before = std::exchange(canvas->closeOnceCallback, nullptr)] {
                                     if (before)
                                         before();
                                     isLogicRunning = false;
                                 }};
}

void MapBlock::TriggerShiftAnimation(Vector3 moveDirection)
{
    if (IsNoDirection(moveDirection))
        return;
    const Vector3 direction = Direction(moveDirection);
    const Vector3 target = _originalPosition + direction * BlockShiftAmount;
    // A shift still under way has to stop, or two tweens would move the same node at once.
    _shiftTween.Kill();
    // With these constants the block overshoots to 0.25 + 0.2 * 0.25 = 0.3 from rest in 0.09 s,
    // then settles at 0.25 in 0.12 s. That is 0.21 s in all, longer than ShiftDuration, and the
    // block stays shifted.
    _shiftTween =
        Sequence(GetNode())
            .Append(Tweens::Move(GetNode(), target + direction * (0.2f * BlockShiftAmount), 0.6f * ShiftDuration)
                        .SetEase(Ease::OutQuad))
            .Append(Tweens::Move(GetNode(), target, 0.8f * ShiftDuration).SetEase(Ease::OutElastic, 0.6f));
}

Vector3 MapBlock::GetOffsetLandingPosition(Vector3 originalTarget, Vector3 moveDirection)
{
    if (IsNoDirection(moveDirection))
        return originalTarget;
    // The length of the hop has no effect: a target of (3, 0, 0) reached along (2, 0, 0) gives
    // (2.75, 0, 0).
    return originalTarget - Direction(moveDirection) * LandingOffset;
}

} // namespace ringpath::game

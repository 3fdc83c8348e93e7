#pragma once

#include "engine/async/Task.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "framework/component/QorBehaviour.h"

#include <memory>
#include <vector>

namespace ringpath::game {

class BaseCanvas;
class FoliageSway;
class Hero;
class Inventory;
class MapController;
class MapTile;
struct PreviewTileInfo;

/// The base of everything that stands on a map cell and acts on the hero: a camp, a box, a resource point, a gem, a
/// sub-map entrance, a merchant, the evacuation point. The walk drives a block through enter, wait and leave; while
/// its own logic runs, `IsLogicRunning` holds and the walk waits. It sways its sprites when the hero comes by and
/// gives the hero's hop a shifted block and landing point.
class MapBlock : public framework::QorBehaviour {
public:
    static constexpr float LandingOffset = 0.25f;
    static constexpr float BlockShiftAmount = 0.25f;
    static constexpr float ShiftDuration = 0.15f;

    /// Called by the block controller once the block sits on its tile: remembers the tile and the resting position
    /// and gives every sprite below a sway. An override calls this first.
    using QorBehaviour::OnCreate;
    virtual void OnCreate(std::shared_ptr<MapTile> tile, Ref<MapController> mapController);
    /// Takes the block's content from its cell's plan; called after `OnCreate`, before the block shows.
    virtual void ApplyPreview(const PreviewTileInfo& info);
    /// Marks the logic as running, makes this the current block, raises the entered hook and waits for the sway.
    /// An override awaits this first and clears `IsLogicRunning` when its own logic has finished, on every path.
    virtual Task HeroEnter(Ref<Hero> hero);
    /// Clears the current block and raises the left hook, only while this is the current block.
    virtual Task HeroLeave(Ref<Hero> hero);
    /// Until the logic has finished; then clears the current block, raises the left hook and waits 200 ms of game
    /// time.
    virtual Task WaitRunningComplete(Ref<Hero> hero);

    bool IsLogicRunning() const { return isLogicRunning; }
    void SetLogicRunning(bool running) { isLogicRunning = running; }
    /// The grid coordinate of its tile.
    Vector2Int Coordinate() const;

    /// Pushes the block a quarter unit from its resting position along the hop's direction; shifts never add up.
    void TriggerShiftAnimation(Vector3 moveDirection);
    /// A quarter unit short of the target along the direction, in front of a shifted block.
    static Vector3 GetOffsetLandingPosition(Vector3 originalTarget, Vector3 moveDirection);

    std::shared_ptr<MapTile> selfTile;

protected:
    /// Keeps the canvas's one-shot close callback and clears the logic after it: the block is done when the screen
    /// closes.
    void ClearLogicOnClose(Ref<BaseCanvas> canvas);
    /// Shows the container beside the hero's in the inventory screen in loot mode; the block is done when it closes.
    void ShowLoot(std::shared_ptr<Inventory> container, Ref<Hero> hero);
    /// Tilts every active sway along the hero's last step on the walk's path and waits for the first one's length.
    Task PlayFoliageSway();

    std::vector<Ref<FoliageSway>> _foliageSwayComponents;
    float _swayDuration = 0;
    Vector3 _originalPosition{};

private:
    bool isLogicRunning = false;
    /// Only the shift: a hop must not cut the pop-in short.
    Sequence _shiftTween;

    RINGPATH_FIELDS(MapBlock, QorBehaviour)
};

} // namespace ringpath::game

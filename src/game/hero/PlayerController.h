#pragma once

#include "engine/core/Vector.h"
#include "framework/component/QorBehaviour.h"

namespace ringpath::game {

class Hero;

/// Puts the hero into a scene: makes the hero's body "岩牙" through the body service, gives it its `Hero`, registers
/// itself as the context's `playerCtrl` and announces the hero. The slash key opens the sheet of the battle's first
/// living enemy.
class PlayerController : public framework::QorBehaviour {
public:
    static constexpr const char* HeroBodyName = "岩牙";
    static constexpr float BuildingLift = 100;

    /// Set once the hero exists.
    Ref<Hero> hero;
    Vector2Int firstCoordinate{1, 1};

    /// The sheet of the first living enemy of the running battle; nothing outside battles.
    void OpenEnemySheet();

protected:
    /// After the map controller, the body controller and the save manager, before the expedition driver.
    int ExecutionOrder() const override { return -49; }
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    RINGPATH_FIELDS(PlayerController, QorBehaviour, firstCoordinate)
};

} // namespace ringpath::game

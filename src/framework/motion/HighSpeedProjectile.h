#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Physics.h"
#include "framework/component/QorBehaviour.h"

namespace ringpath::framework {

/// A projectile too fast for contacts: each physics step it casts a ray along the way it came since the step before,
/// and on a hit it stands on the hit point and reports it. Subclasses say what a hit does.
class HighSpeedProjectile : public QorBehaviour {
public:
    /// After `OnTrigger`, for every hit.
    Event<Ref<HighSpeedProjectile>, const RaycastHit&> onTrigger;
    /// The layers that its own layer collides with, as the physics settings stood at its first frame.
    LayerMask layerMask;
    std::optional<RaycastHit> hit;

protected:
    virtual void OnTrigger(const RaycastHit&) {}

private:
    void OnStart() override;
    void OnFixedUpdate() override;

    /// Where the last sweep ended.
    Vector3 lastPosition{0};

    RINGPATH_FIELDS(HighSpeedProjectile, QorBehaviour)
};

} // namespace ringpath::framework

#include "framework/motion/HighSpeedProjectile.h"

#include "engine/core/Log.h"

namespace ringpath::framework {

RINGPATH_REGISTER(HighSpeedProjectile)

void HighSpeedProjectile::OnStart()
{
    Log::Info("[HighSpeedProjectile] Start");
    lastPosition = GetNode()->Position();
    for (int layer = 0; layer < layerCount; ++layer)
        if (Physics::LayersCollide(GetNode()->GetLayer(), static_cast<Layer>(layer)))
            layerMask = layerMask.With(static_cast<Layer>(layer));
}

void HighSpeedProjectile::OnFixedUpdate()
{
    const Vector3 way = GetNode()->Position() - lastPosition;
    const float distance = glm::length(way);
    hit.reset();
    if (distance > 0.00001f) {
        // A sweep that starts on a collider's surface, as after a hit, does not meet that collider again; one that
        // starts inside passes through it.
        std::array<RaycastHit, 3> hits;
        const int count = Physics::RaycastAll({lastPosition, way / distance}, hits, distance, layerMask);
        for (const RaycastHit& each : std::span(hits).first(count))
            if (each.distance > 0.00001f) {
                hit = each;
                break;
            }
    }
    if (hit) {
        GetNode()->SetPosition(hit->point);
        const RaycastHit found = *hit;
        OnTrigger(found);
        onTrigger(this, found);
    }
    lastPosition = GetNode()->Position();
}

} // namespace ringpath::framework

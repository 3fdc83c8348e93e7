#include "framework/rays/QorRay2D.h"

#include "engine/core/Store.h"

namespace ringpath::framework {
namespace {

struct Hits {
    std::array<RaycastHit2D, 3> hitout;
};

} // namespace

int QorRay2D::Raycast(Vector2 start, Vector2 end, LayerMask layerMask)
{
    const Vector2 direction = end - start;
    const float distance = glm::length(direction);
    if (!(distance > 0))
        return 0;
    return Physics2D::RaycastAll(start, direction, Store::Get<Hits>().hitout, distance, layerMask);
}

std::span<const RaycastHit2D> QorRay2D::Hitout()
{
    return Store::Get<Hits>().hitout;
}

} // namespace ringpath::framework

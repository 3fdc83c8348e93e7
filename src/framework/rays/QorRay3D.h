#pragma once

#include "engine/physics/Physics.h"

#include <span>

namespace ringpath::engine {
class Mesh;
class Sprite;
} // namespace ringpath::engine

namespace ringpath::framework {

/// Rays in space between two points, which allocate nothing: the nearest three hits of the last query stay in
/// `hitout()` until the next. Also box overlaps of a collider, and meshes made from sprites.
class QorRay3D {
public:
    /// The number of hits, at most three. A ray of no length meets nothing.
    static int Raycast(Vector3 start, Vector3 end, LayerMask layerMask = LayerMask::Default());
    static std::span<const RaycastHit> hitout();

    /// What overlaps the box of the collider as it stands in the world: moved, turned and scaled with its node.
    static std::vector<Ref<Collider>> OverlapBoxWithColllider(const BoxCollider& sender, LayerMask mask,
                                                              Triggers triggerSetting);

    /// Made on the first request for that sprite and shared from then on, even if the sprite changes.
    static Ref<Mesh> GetSpriteMesh(Ref<Sprite> sprite);
};

} // namespace ringpath::framework

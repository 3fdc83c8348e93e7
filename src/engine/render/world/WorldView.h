#pragma once

#include "engine/render/DrawList.h"

namespace ringpath::engine {

class Camera;
class Node;
class WorldRenderer;

/// How the world reaches the screen for one renderer.
struct WorldView {
    static WorldView Of(const Camera& camera);
    /// With the renderer's own colours and facing added.
    WorldView For(const WorldRenderer& renderer) const;

    Vector2 ToScreen(Vector3 point) const { return TransformPoint(worldToScreen, point); }
    /// For what lies in a node's x-y plane.
    Affine PlaneOf(const Node& node) const;

    Matrix worldToScreen{1};
    /// The camera's own matrix, before anything was turned to face it.
    Matrix unturned{1};
    /// Screen pixels to a world unit.
    float pixelsPerUnit = 1;
    /// What would still turn the x-y plane towards the camera: none inside a group that faces it already.
    Quaternion towardsCamera;
    /// The renderer's own, combined with that of its material and its groups.
    Tint tint;
    /// What its groups alone contribute to that.
    Color groupColor = Color::white;
};

} // namespace ringpath::engine

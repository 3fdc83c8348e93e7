#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace ringpath::engine {

class Material;

/// How the world reaches the screen for one renderer.
struct WorldView {
    Matrix worldToScreen{1};
    /// Screen pixels to a world unit.
    float pixelsPerUnit = 1;
    /// What would still turn the x-y plane towards the camera: none inside a group that faces it already.
    Quaternion towardsCamera;
    /// The renderer's own, combined with that of its material and its groups.
    Tint tint;

    Vector2 ToScreen(Vector3 point) const { return TransformPoint(worldToScreen, point); }
    /// For what lies in a node's x-y plane.
    Affine PlaneOf(const Node& node) const;
};

/// Something that is seen in the world. Renderers are painted by `sortingOrder`, then from far to near by their node's
/// position, then in the order in which they were made.
class WorldRenderer : public Component {
public:
    /// The picture's white becomes `color` and its black becomes `dark`: a light `dark` makes it flash.
    Color color = Color::white;
    Color dark = Color::black;
    int sortingOrder = 0;
    /// Draws it as if its node were also turned as the camera is, so that it stands upright on tilted ground.
    bool faceCamera = false;
    OptionalRef<Material> material;

protected:
    virtual void Draw(DrawList& list, const WorldView& view) const = 0;
    /// Draws triangles that are in screen pixels already, with the material's texture.
    void DrawTextured(DrawList& list, const DrawMesh& onScreen, const WorldView& view) const;

    // An override of these calls them too.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WorldPass;

    /// Its place among the active renderers.
    std::size_t slot = 0;

    RINGPATH_FIELDS(WorldRenderer, Component, color, dark, sortingOrder, faceCamera, material)
};

} // namespace ringpath::engine

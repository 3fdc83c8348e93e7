#pragma once

#include "engine/render/world/WorldView.h"
#include "engine/scene/Component.h"

namespace ringpath::engine {

class Material;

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

    /// Named numbers that belong to this renderer alone; 0 until set. They do not change how it is drawn.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /// Rasterises what `Draw` with the same view will show first; nothing for a renderer whose art is cheap to make.
    virtual void RasterizeAhead(const WorldView&) const {}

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
    OrderedMap<std::string, float> floats;

    RINGPATH_FIELDS(WorldRenderer, Component, color, dark, sortingOrder, faceCamera, material)
};

} // namespace ringpath::engine

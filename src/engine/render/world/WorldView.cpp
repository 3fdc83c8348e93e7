/*
 * Builds the view through which a renderer is drawn. Of starts from the camera, For derives a
 * narrower view for one renderer and can be applied again inside a group, and PlaneOf joins the
 * result to a node's matrix.
 */
#include "engine/render/world/WorldView.h"

#include "engine/render/world/Camera.h"
#include "engine/render/world/Material.h"
#include "engine/render/world/WorldRenderer.h"
#include "engine/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ringpath::engine {

WorldView WorldView::Of(const Camera& camera)
{
    const Matrix matrix = camera.WorldToScreenMatrix();
    return {matrix, matrix, camera.PixelsPerUnit(), camera.GetNode()->Rotation()};
}

WorldView WorldView::For(const WorldRenderer& renderer) const
{
    WorldView view = *this;
    // The outer tint recolours the inner one's two colours, as it would a picture's.
    const auto recolored = [&](Color own) { return tint.dark + (tint.color - tint.dark) * own; };
    const Material* material = renderer.material.Get();
    const Color color = material ? renderer.color * material->color : renderer.color;
    // With an outer dark of 0.2 and color of 0.8, an own 0.5 becomes 0.2 + 0.6 * 0.5 = 0.5. Alpha
    // is only multiplied.
    view.tint = {recolored(color).WithAlpha(color.a * tint.color.a), recolored(renderer.dark),
                 tint.additive || (material && material->additive)};
    view.groupColor = tint.color;

    if (renderer.faceCamera) {
        const Vector3 pivot = renderer.GetNode()->Position();
        // Emptying the view's turn keeps renderers nested in it from being turned twice.
        const Matrix turn = glm::mat4_cast(std::exchange(view.towardsCamera, {}));
        view.worldToScreen = glm::translate(glm::translate(worldToScreen, pivot) * turn, -pivot);
    }
    return view;
}

Affine WorldView::PlaneOf(const Node& node) const
{
    return Affine::From(worldToScreen * node.LocalToWorld());
}

} // namespace ringpath::engine

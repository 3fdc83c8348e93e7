/*
 * Enlists a renderer in the shared WorldPass while it is active, and gives subclasses a way to
 * draw a mesh already in screen pixels. OnEnable and OnDisable are the link to the pass, which is
 * why overrides must call them.
 */
#include "engine/render/world/WorldRenderer.h"

#include "engine/core/Store.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Material.h"
#include "engine/render/world/WorldPass.h"

namespace ringpath::engine {

RINGPATH_REGISTER(WorldRenderer)

void WorldRenderer::SetFloat(std::string_view name, float value)
{
    floats[std::string(name)] = value;
}

float WorldRenderer::GetFloat(std::string_view name) const
{
    const float* value = Find(floats, name);
    return value ? *value : 0;
}

void WorldRenderer::DrawTextured(DrawList& list, const DrawMesh& onScreen, const WorldView& view) const
{
    // The test for vertices also guards front() below, which needs at least one.
    if (!material || !material->texture || onScreen.vertices.empty()) {
        list.Add(onScreen, {}, view.tint);
        return;
    }
    // The texture is taken to be about as large as the whole mesh.
    Vector2 min = onScreen.vertices.front().position;
    Vector2 max = min;
    for (const DrawMesh::Vertex& vertex : onScreen.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // Vertices spanning (10, 20) to (110, 70) give a size of 100 by 50.
    material->texture->DrawStretched(list, onScreen, max - min, {}, view.tint);
}

void WorldRenderer::OnEnable()
{
    Store::Get<WorldPass>().Add(*this);
}

void WorldRenderer::OnDisable()
{
    Store::Get<WorldPass>().Remove(*this);
}

} // namespace ringpath::engine

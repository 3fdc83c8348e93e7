#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <vector>

namespace ringpath::engine {

/// Flat triangles in their owner's units, kept from frame to frame. Texture coordinates are those of the picture that
/// it is drawn with, (0, 0) at the bottom left and (1, 1) at the top right, so a mesh knows nothing of the atlas.
struct DrawMesh {
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color32 color{255, 255, 255, 255};
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    void AddVertex(Vector2 position, Color color, Vector2 uv = {});
    void AddTriangle(int a, int b, int c);
    /// Adds the corners clockwise from the bottom left, and two triangles.
    void AddQuad(const Rect& rect, Color color = Color::white, const Rect& uv = {0, 0, 1, 1});
};

} // namespace ringpath::engine

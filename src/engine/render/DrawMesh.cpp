/*
 * Builds up a mesh from vertices and index triples, which are stored unchecked.
 */
#include "engine/render/DrawMesh.h"

namespace ringpath::engine {

void DrawMesh::Clear()
{
    vertices.clear();
    indices.clear();
}

void DrawMesh::AddVertex(Vector2 position, Color color, Vector2 uv)
{
    vertices.push_back({position, uv, Color32::From(color)});
}

void DrawMesh::AddTriangle(int a, int b, int c)
{
    for (const int index : {a, b, c})
        indices.push_back(static_cast<std::uint32_t>(index));
}

void DrawMesh::AddQuad(const Rect& rect, Color color, const Rect& uv)
{
    // Read before the corners are added, so that the triangles name the new ones: in a mesh of 4
    // vertices they are 4, 5, 6 and 6, 7, 4.
    const int first = VertexCount();
    for (const Vector2& corner : {Vector2(0, 0), {0, 1}, {1, 1}, {1, 0}})
        AddVertex(rect.Min() + corner * rect.Size(), color, uv.Min() + corner * uv.Size());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

} // namespace ringpath::engine

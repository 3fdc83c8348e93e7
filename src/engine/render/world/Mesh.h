#pragma once

#include "engine/scene/Asset.h"

namespace ringpath::engine {

/// Triangles in three dimensions, authored or built in code.
class Mesh : public Asset {
public:
    /// An empty mesh that lasts until shutdown.
    static Ref<Mesh> Create(std::string name = "mesh");

    std::vector<Vector3> vertices;
    /// One for each vertex, or none; so too the normals and tangents.
    std::vector<Vector2> uv;
    /// Three indices each, clockwise as seen from the front.
    std::vector<int> triangles;
    std::vector<Vector3> normals;
    /// Along u; w is 1 or -1, for the side on which v lies.
    std::vector<Vector4> tangents;

    /// Throws `Error` unless its lists fit each other.
    void Validate() const;
    void RecalculateNormals();
    void RecalculateTangents();

private:
    void OnLoaded() override { Validate(); }

    RINGPATH_FIELDS(Mesh, Asset, vertices, uv, triangles, normals)
};

} // namespace ringpath::engine

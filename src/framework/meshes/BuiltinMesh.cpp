/*
 * Builds simple meshes in code and keeps them for reuse, and derives shifted or repeated copies of
 * a given mesh. The fixed shapes go through `Shared`, which builds a mesh on the first request and
 * afterwards hands out the same one, so a change made to it shows for everyone who holds it. Box
 * shapes are put together from quads by `FromQuads`, while round ones and the square tube come
 * from `Ring` and `FromRing`. The `MeshTools` functions leave their input alone and return a new,
 * uncached mesh.
 */
#include "framework/meshes/BuiltinMesh.h"

#include "engine/core/Math.h"
#include "engine/core/Store.h"
#include "engine/render/world/Mesh.h"
#include "framework/geometry/VectorTool.h"

namespace ringpath::framework {
namespace {

struct Cache {
    Ref<Mesh> _verticalQuad;
    Ref<Mesh> _horizontalQuad;
    Ref<Mesh> _verticalQuad_FaceX_Center;
    Ref<Mesh> _twoSideBoxMesh;
    Ref<Mesh> _twoSideBoxChamferMesh;
    // The chamfer that the cached mesh was built with, which has no meaning while
    // `_twoSideBoxChamferMesh` is empty.
    float twoSideBoxChamfer = 0;
    Ref<Mesh> _threeSideBoxMesh;
    Ref<Mesh> _fourSideBoxMesh;
    Ref<Mesh> _cyliderMesh;
    Ref<Mesh> _uvCircleMesh;
    Ref<Mesh> _uvCircleMesh_realUV;
    Ref<Mesh> _uvHalfCircleMesh;
    Ref<Mesh> _angle60CircleMesh;
    Ref<Mesh> _angle60CircleConvexHull;
    Ref<Mesh> _taperMesh;
    Ref<Mesh> _circleBoxMesh;
};

Cache& Cached()
{
    return Store::Get<Cache>();
}

template <class Build>
Ref<Mesh> Shared(Ref<Mesh> Cache::* slot, Build build)
{
    // A reference to the slot itself, so that the assignment below fills the cache. A build may
    // ask for another shape, as `angle60CircleConvexHull` does, because that fills a different
    // slot.
    Ref<Mesh>& mesh = Cached().*slot;
    if (!mesh)
        mesh = build();
    return mesh;
}

using Quad = std::array<Vector3, 4>;
using QuadUV = std::array<Vector2, 4>;

/// Faces of four corners each, split into (0, 1, 2) and (0, 2, 3); normals and tangents from the triangles.
Ref<Mesh> FromQuads(std::string name, std::initializer_list<std::pair<Quad, QuadUV>> faces)
{
    const Ref<Mesh> mesh = Mesh::Create(std::move(name));
    for (const auto& [corners, uv] : faces) {
        // Faces share no vertices, so each keeps its own normal and the box edges stay sharp. The
        // second face starts at vertex 4 and gets (4, 5, 6) and (4, 6, 7).
        const int first = static_cast<int>(mesh->vertices.size());
        mesh->vertices.insert(mesh->vertices.end(), corners.begin(), corners.end());
        mesh->uv.insert(mesh->uv.end(), uv.begin(), uv.end());
        mesh->triangles.insert(mesh->triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    return mesh;
}

/// A flat quad with its own triangles, (0, 2, 1) and (0, 3, 2) or the reverse.
Ref<Mesh> FlatQuad(std::string name, Quad corners, QuadUV uv, std::vector<int> triangles)
{
    const Ref<Mesh> mesh = Mesh::Create(std::move(name));
    mesh->vertices.assign(corners.begin(), corners.end());
    mesh->uv.assign(uv.begin(), uv.end());
    mesh->triangles = std::move(triangles);
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    return mesh;
}

// The box faces span x -0.5 to 0.5, y 0 to 1 and z 0 to 1, so the origin is the middle of the
// lower front edge. Corners are ordered so that (corner 1 - corner 0) x (corner 2 - corner 0)
// points out of the box, for `front` along -z; reversing the order would turn a face inward.
constexpr Quad front{{{-0.5f, 0, 0}, {-0.5f, 1, 0}, {0.5f, 1, 0}, {0.5f, 0, 0}}};
constexpr Quad top{{{-0.5f, 1, 0}, {-0.5f, 1, 1}, {0.5f, 1, 1}, {0.5f, 1, 0}}};
constexpr Quad left{{{-0.5f, 0, 1}, {-0.5f, 1, 1}, {-0.5f, 1, 0}, {-0.5f, 0, 0}}};
constexpr Quad right{{{0.5f, 0, 0}, {0.5f, 1, 0}, {0.5f, 1, 1}, {0.5f, 0, 1}}};

/// The quarter of the texture from u 0.5 to 1 and v 0 to 0.5, which the side faces share.
constexpr QuadUV sideUV{{{0.5f, 0}, {0.5f, 0.5f}, {1, 0.5f}, {1, 0}}};
// UV entry i belongs to corner i of the face. Front and top share the left half of the texture and
// meet at v 0.5, as the faces meet at their common edge.
constexpr QuadUV halfFrontUV{{{0, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}}};
constexpr QuadUV halfTopUV{{{0, 0.5f}, {0, 1}, {0.5f, 1}, {0.5f, 0.5f}}};

// `Strip` puts two triangles between neighbouring points. `Fan` puts one, for an upper ring that
// collapses into a single point, where the second would have no area.
enum class Layout { Strip, Fan };

/// A ring of points laid at two heights: vertex i at the bottom or rim, vertex n + i at the top or centre, with u along
/// the ring, v 0 on the first half and 1 on the second, and radial normals as long as the ring's radius.
Ref<Mesh> FromRing(std::string name, const std::vector<Vector2>& ring, const std::function<Vector3(Vector2)>& lower,
                   const std::function<Vector3(Vector2)>& upper, Layout layout)
{
    const int n = static_cast<int>(ring.size());
    const Ref<Mesh> mesh = Mesh::Create(std::move(name));
    mesh->vertices.resize(2 * n);
    mesh->uv.resize(2 * n);
    mesh->normals.resize(2 * n);
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 makes u reach exactly 1 at the last point, so a ring needs at least
        // two points.
        const float u = static_cast<float>(i) / static_cast<float>(n - 1);
        mesh->vertices[i] = lower(ring[i]);
        mesh->vertices[n + i] = upper(ring[i]);
        mesh->uv[i] = {u, 0};
        mesh->uv[n + i] = {u, 1};
        mesh->normals[i] = mesh->normals[n + i] = VectorTool::ToVector3XZ(ring[i], 0);
    }
    // The last point is not joined to the first, so a closed shape needs a ring whose last point
    // repeats its first. With 48 points the first pair is (0, 48, 1) and (1, 48, 49).
    for (int k = 0; k + 1 < n; ++k) {
        mesh->triangles.insert(mesh->triangles.end(), {k, n + k, k + 1});
        if (layout == Layout::Strip)
            mesh->triangles.insert(mesh->triangles.end(), {k + 1, n + k, n + k + 1});
    }
    return mesh;
}

/// `start` turned clockwise by `first` and then by `step` for each further point.
std::vector<Vector2> Ring(int n, Vector2 start, float first, float sweep)
{
    std::vector<Vector2> ring;
    // A negative count would otherwise become a huge unsigned size.
    ring.reserve(static_cast<std::size_t>(std::max(n, 0)));
    const Vector2 turned = VectorTool::VectorClockwiseRotate(start, first);
    // `sweep` is the whole angle, shared out over n - 1 steps, and the minus sign turns against
    // the direction of `first`. Five points over a full turn lie at 0, 90, 180, 270 and 360
    // degrees, so the last falls on the first but can carry u 1 where the first has u 0.
    for (int i = 0; i < n; ++i)
        ring.push_back(
            VectorTool::VectorClockwiseRotate(turned, -sweep * static_cast<float>(i) / static_cast<float>(n - 1)));
    return ring;
}

constexpr float fullTurn = 2 * pi;
// As the last point closes the circle, 48 points give 47 sides.
constexpr int roundPoints = 48;

std::vector<Vector2> FullCircle(int n)
{
    return Ring(n, {-0.5f, 0}, 0, fullTurn);
}

Vector3 Flat(Vector2 point)
{
    return VectorTool::ToVector3XZ(point, 0);
}
Vector3 Raised(Vector2 point)
{
    return VectorTool::ToVector3XZ(point, 1);
}
// All upper vertices land on the origin, yet each keeps its own u and normal.
Vector3 Centre(Vector2)
{
    return {};
}

} // namespace

Ref<Mesh> BuiltinMesh::verticalQuad()
{
    return Shared(&Cache::_verticalQuad, [] {
        // The corners run the other way round than those of `front`, so the triangles are reversed
        // to face -z as well. This quad is centred on the origin, not standing on y 0.
        return FlatQuad("verticalQuad", {{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}},
                        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, {0, 2, 1, 0, 3, 2});
    });
}

Ref<Mesh> BuiltinMesh::horizontalQuad()
{
    return Shared(&Cache::_horizontalQuad, [] {
        return FlatQuad("horizontalQuad", {{{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}},
                        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, {0, 1, 2, 0, 2, 3});
    });
}

Ref<Mesh> BuiltinMesh::verticalQuad_FaceX_Center()
{
    return Shared(&Cache::_verticalQuad_FaceX_Center, [] {
        return FlatQuad("verticalQuad_FaceX_Center",
                        {{{0, -0.5f, -0.5f}, {0, 0.5f, -0.5f}, {0, 0.5f, 0.5f}, {0, -0.5f, 0.5f}}},
                        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, {0, 2, 1, 0, 3, 2});
    });
}

Ref<Mesh> BuiltinMesh::twoSideBoxMesh()
{
    return Shared(&Cache::_twoSideBoxMesh, [] {
        return FromQuads("twoSideBoxMesh", {{front, {{{0, 0}, {0, 0.5f}, {1, 0.5f}, {1, 0}}}},
                                            {top, {{{0, 0.5f}, {0, 1}, {1, 1}, {1, 0.5f}}}}});
    });
}

Ref<Mesh> BuiltinMesh::twoSideBoxChamferMesh(float charmfer)
{
    Cache& cache = Cached();
    // The tolerance is measured from the chamfer of the built mesh, not from the last request, so
    // small changes cannot add up unnoticed. After a build with 0.10, a request for 0.11 gets that
    // mesh and 0.13 builds a new one. Only one chamfer is kept; a replaced mesh stays with those
    // who still hold it.
    if (cache._twoSideBoxChamferMesh && std::abs(charmfer - cache.twoSideBoxChamfer) <= 0.02f)
        return cache._twoSideBoxChamferMesh;
    const float c = charmfer;
    cache.twoSideBoxChamfer = c;
    // With c = 0.1 the front ends at y 0.9, the slope runs to y 1 and z 0.1, and the top covers
    // the rest; v is split at 0.4 and 0.6. A chamfer from 0 to 0.5 keeps these v values in order
    // and within 0 to 1.
    return cache._twoSideBoxChamferMesh = FromQuads(
               "twoSideBoxChamferMesh", {{{{{-0.5f, 0, 0}, {-0.5f, 1 - c, 0}, {0.5f, 1 - c, 0}, {0.5f, 0, 0}}},
                                          {{{0, 0}, {0, 0.5f - c}, {1, 0.5f - c}, {1, 0}}}},
                                         {{{{-0.5f, 1 - c, 0}, {-0.5f, 1, c}, {0.5f, 1, c}, {0.5f, 1 - c, 0}}},
                                          {{{0, 0.5f - c}, {0, 0.5f + c}, {1, 0.5f + c}, {1, 0.5f - c}}}},
                                         {{{{-0.5f, 1, c}, {-0.5f, 1, 1}, {0.5f, 1, 1}, {0.5f, 1, c}}},
                                          {{{0, 0.5f + c}, {0, 1}, {1, 1}, {1, 0.5f + c}}}}});
}

Ref<Mesh> BuiltinMesh::threeSideBoxMesh()
{
    return Shared(&Cache::_threeSideBoxMesh, [] {
        return FromQuads("threeSideBoxMesh", {{front, halfFrontUV}, {top, halfTopUV}, {right, sideUV}});
    });
}

Ref<Mesh> BuiltinMesh::fourSideBoxMesh()
{
    return Shared(&Cache::_fourSideBoxMesh, [] {
        // Both sides show the same quarter of the texture, but `left` starts at the back edge and
        // `right` at the front one, so u runs forward on one and backward on the other.
        return FromQuads("fourSideBoxMesh", {{front, halfFrontUV}, {top, halfTopUV}, {left, sideUV}, {right, sideUV}});
    });
}

Ref<Mesh> BuiltinMesh::cyliderMesh()
{
    // An open tube of radius 0.5 and height 1, without caps.
    return Shared(&Cache::_cyliderMesh,
                  [] { return FromRing("cyliderMesh", FullCircle(roundPoints), Flat, Raised, Layout::Strip); });
}

Ref<Mesh> BuiltinMesh::taperMesh()
{
    // Doubling the upper points widens the tube from radius 0.5 at y 0 to 1 at y 1. The normals
    // still come from the unscaled ring and stay horizontal.
    return Shared(&Cache::_taperMesh, [] {
        return FromRing(
            "taperMesh", FullCircle(roundPoints), Flat,
            [](Vector2 point) { return VectorTool::ToVector3XZ(point * 2.0f, 1); }, Layout::Strip);
    });
}

Ref<Mesh> BuiltinMesh::circleBoxMesh()
{
    return Shared(&Cache::_circleBoxMesh, [] {
        // Five points in quarter turns give the four corners of a unit square and the first again,
        // hence four walls without floor or lid. Neighbouring walls share the corner vertices, so
        // their normals point along the diagonals.
        return FromRing("circleBoxMesh", Ring(5, {0.5f, 0.5f}, 0, fullTurn), Flat, Raised, Layout::Strip);
    });
}

Ref<Mesh> BuiltinMesh::uvCircleMesh()
{
    return Shared(&Cache::_uvCircleMesh,
                  [] { return FromRing("uvCircleMesh", FullCircle(roundPoints), Flat, Centre, Layout::Fan); });
}

Ref<Mesh> BuiltinMesh::uvHalfCircleMesh()
{
    return Shared(&Cache::_uvHalfCircleMesh,
                  [] { return FromRing("uvHalfCircleMesh", Ring(24, {-0.5f, 0}, 0, pi), Flat, Centre, Layout::Fan); });
}

Ref<Mesh> BuiltinMesh::angle60CircleMesh()
{
    return Shared(&Cache::_angle60CircleMesh, [] {
        // The angles are pi / 6 and pi / 3: the start on the x axis is turned 30 degrees one way
        // and then swept 60 degrees back, which centres the sector on that axis. Eight points make
        // seven slices.
        return FromRing("angle60CircleMesh", Ring(8, {0.5f, 0}, 0.5235988f, 1.0471976f), Flat, Centre, Layout::Fan);
    });
}

// Swapping centre and rim puts v 0 at the centre and 1 at the rim, the reverse of `uvCircleMesh`.
// It has to be a `Strip`, since here the second triangle of each pair is the one with area.
Ref<Mesh> BuiltinMesh::uvCircleMesh_realUV()
{
    // The first triangle of each pair has two corners at the centre and no area.
    return Shared(&Cache::_uvCircleMesh_realUV,
                  [] { return FromRing("uvCircleMesh_realUV", FullCircle(roundPoints), Centre, Flat, Layout::Strip); });
}

Ref<Mesh> BuiltinMesh::angle60CircleConvexHull()
{
    return Shared(&Cache::_angle60CircleConvexHull, [] {
        // The cache keeps the sector mesh alive, so the reference stays valid after the returned
        // handle is gone. The outline runs along the 8 rim points and then through 8 copies of the
        // centre.
        const std::vector<Vector3>& outline = angle60CircleMesh()->vertices;
        const int count = static_cast<int>(outline.size());
        const Ref<Mesh> mesh = Mesh::Create("angle60CircleConvexHull");
        for (const Vector3& point : outline)
            mesh->vertices.push_back(point + Vector3(0, 0.5f, 0));
        mesh->vertices.insert(mesh->vertices.end(), outline.begin(), outline.end());
        for (int a = 0; a < count; ++a) {
            // The wrap joins the last centre point to rim point 0 and closes the wall. With a
            // count of 16, step 0 adds (0, 17, 16) and (0, 1, 17); steps between two centre points
            // add triangles without area.
            const int b = (a + 1) % count;
            mesh->triangles.insert(mesh->triangles.end(), {a, count + b, count + a, a, b, count + b});
        }
        return mesh;
    });
}

void BuiltinMesh::SetMeshAllNormal(Ref<Mesh> mesh, Vector3 normal)
{
    // Only normals that exist are overwritten, so a mesh without normals stays without them.
    mesh->normals.assign(mesh->normals.size(), normal);
}

Ref<Mesh> MeshTools::MeshVerticesOffset(Ref<Mesh> caller, Vector3 offset)
{
    // Name, triangles and UVs are carried over, but normals and tangents are not.
    const Ref<Mesh> mesh = Mesh::Create(caller->Name());
    for (const Vector3& vertex : caller->vertices)
        mesh->vertices.push_back(vertex + offset);
    mesh->triangles = caller->triangles;
    mesh->uv = caller->uv;
    return mesh;
}

Ref<Mesh> MeshTools::MeshXRepeat(Ref<Mesh> caller, Vector3 offsetInterval, float times, Vector2 uvXRange)
{
    Require(times > 0, "a mesh is repeated more than 0 times");
    const int count = CeilToInt(times);
    // For 2.4 repeats, `count` is 3 and `shortening` 0.6; a whole number of repeats gives 0 and
    // leaves the last copy at full size.
    const float shortening = static_cast<float>(count) - times;
    const int vertexCount = static_cast<int>(caller->vertices.size());
    const Ref<Mesh> mesh = Mesh::Create(caller->Name());
    for (int copy = 0; copy < count; ++copy) {
        const bool isLast = copy == count - 1;
        const float f = isLast ? shortening : 0;
        // The last copy is squeezed towards its own x 0 before it is offset: with 0.6, a vertex at
        // x 1 moves to 0.4. A mesh that starts at x 0 thus loses length at its far end, while one
        // centred there shrinks from both sides.
        for (const Vector3& vertex : caller->vertices)
            mesh->vertices.push_back(vertex + offsetInterval * static_cast<float>(copy) + Vector3(-f * vertex.x, 0, 0));
        for (const int index : caller->triangles)
            mesh->triangles.push_back(index + copy * vertexCount);
        // u shrinks towards `uvXRange.x` by the same share, so the texture is cut off rather than
        // squashed: from a start of 0, u 1 becomes 0.4.
        for (const Vector2& uv : caller->uv)
            mesh->uv.push_back({uv.x - f * (uv.x - uvXRange.x), uv.y});
    }
    return mesh;
}

} // namespace ringpath::framework

/*
 * Builds navigation meshes with Recast and answers nearest-point queries on them with Detour.
 * `UpdateNavMeshDataAsync` flattens the sources into one triangle list at once and posts the
 * costly `Build`, whose result replaces the `built` pointer of the data. `SamplePosition` then
 * asks each registered `NavMeshData` for its nearest point and keeps the closest. Areas are stored
 * one higher than callers number them, and are also written as flag bits that a query's mask
 * selects.
 */
#include "engine/physics/NavMesh.h"

#include "engine/core/Math.h"
#include "engine/core/Store.h"
#include "engine/render/world/Mesh.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Resources.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace ringpath::engine {

RINGPATH_REGISTER(NavMeshData)

struct NavMeshData::Built {
    // Detour allocates these objects with its own allocator, so they must go back through its own
    // free functions.
    struct FreeMesh {
        void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    };
    struct FreeQuery {
        void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    };

    std::unique_ptr<dtNavMesh, FreeMesh> mesh;
    // Holds a plain pointer to `mesh`. It is declared after it so that it is destroyed first.
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query;
};

// Constructor and destructor are defined here, below `Built`, because the `unique_ptr` member
// needs the complete type to delete it.
NavMeshData::NavMeshData() = default;
NavMeshData::~NavMeshData() = default;

Ref<NavMeshData> NavMeshData::Create()
{
    return Resources::Adopt(std::make_unique<NavMeshData>(), "navmesh");
}

bool NavMeshData::IsEmpty() const
{
    return !built;
}

std::optional<NavMeshHit> NavMeshData::Nearest(Vector3 position, float maxDistance, int areaMask) const
{
    // Written as a negation so that a NaN distance is turned away along with negative ones.
    if (!built || !(maxDistance >= 0))
        return std::nullopt;
    dtQueryFilter filter;
    // Detour's polygon flags have 16 bits, one for each area from 0 to 15. `allAreas`, which is
    // -1, becomes 0xffff and so admits them all.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef poly = 0;
    Vector3 nearest{0};
    // A search that finds nothing still succeeds, and is told apart by a zero `poly`.
    if (dtStatusFailed(built->query->findNearestPoly(&position.x, extents, &filter, &poly, &nearest.x)) || poly == 0)
        return std::nullopt;
    // The search covers a cube, whose corners lie farther away than `maxDistance`. With a limit of
    // 1, a point offset by (0.9, 0.9, 0) is inside the cube but about 1.27 away, and is rejected
    // here.
    const float distance = glm::distance(position, nearest);
    if (distance > maxDistance)
        return std::nullopt;
    unsigned char area = 0;
    built->mesh->getPolyArea(poly, &area);
    // Undoes the shift made by `StoredArea`.
    return NavMeshHit{nearest, distance, area - 1};
}

namespace {

struct Registered {
    std::vector<Ref<NavMeshData>> data;
};

/// Triangles in world space, each with the area that it belongs to.
struct Geometry {
    // Three floats make a vertex and three indices a triangle, while `areas` has one entry per
    // triangle. `Build` takes its triangle count from `areas`, so the lists must grow together.
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<int> areas;

    void Add(const Matrix& transform, std::span<const Vector3> points, std::span<const int> indices, int area)
    {
        // Indices count from the start of their own mesh, so they are moved past the vertices
        // already here. After one box, index 0 of the next mesh becomes 8.
        const int first = static_cast<int>(vertices.size() / 3);
        for (const Vector3& point : points) {
            const Vector3 world = TransformPoint(transform, point);
            vertices.insert(vertices.end(), {world.x, world.y, world.z});
        }
        for (const int index : indices)
            triangles.push_back(first + index);
        areas.insert(areas.end(), indices.size() / 3, area);
    }

    /// Each face's triangles turn so that (b - a) × (c - a) points out of the box.
    void AddBox(const Matrix& transform, Vector3 size, int area)
    {
        std::array<Vector3, 8> corners;
        // Bits 0, 1 and 2 of the corner's number choose the positive side in x, y and z. Corner 6
        // is binary 110, so it lies at -x, +y, +z.
        for (int corner = 0; corner < 8; ++corner)
            corners[corner] =
                Vector3(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f) * size;
        // Recast judges slope by the normal that this order gives. For 2, 6, 7 the edges run along
        // (0, 0, 1) and (1, 0, 1), whose cross product is (0, 1, 0): up. Reversed, the top would
        // not count as ground.
        static constexpr std::array<int, 36> faces{
            2, 6, 7, 2, 7, 3, // top, +y
            0, 1, 5, 0, 5, 4, // bottom, -y
            1, 3, 7, 1, 7, 5, // +x
            0, 4, 6, 0, 6, 2, // -x
            4, 5, 7, 4, 7, 6, // +z
            0, 2, 3, 0, 3, 1, // -z
        };
        Add(transform, corners, faces, area);
    }
};

Geometry Collect(const std::vector<NavMeshBuildSource>& sources)
{
    Geometry geometry;
    for (const NavMeshBuildSource& source : sources) {
        // A source with an area outside 0 to 15 is left out, as its flag would not fit into 16
        // bits.
        if (source.area < 0 || source.area >= navMeshAreaCount)
            continue;
        if (source.shape == NavMeshBuildSource::Shape::Box)
            geometry.AddBox(source.transform, source.size, source.area);
        else if (source.sourceObject)
            geometry.Add(source.transform, source.sourceObject->vertices, source.sourceObject->triangles, source.area);
    }
    return geometry;
}

template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* pointer) const { Free(pointer); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freed<T, Free>>;

/// Recast keeps area 0 for ground that cannot be walked, so area n is stored as n + 1.
constexpr unsigned char StoredArea(int area)
{
    return static_cast<unsigned char>(area + 1);
}

// Runs Recast's stages from triangles to voxels, regions, contours and polygons, then packs the
// result for Detour. Empty input, an empty grid, a failed stage or a result without polygons gives
// null.
std::unique_ptr<NavMeshData::Built> Build(const Geometry& geometry, const NavMeshBuildSettings& settings,
                                          const Bounds& bounds)
{
    if (geometry.triangles.empty())
        return nullptr;
    rcContext context(false);
    rcConfig config{};
    config.cs = settings.voxelSize;
    config.ch = settings.voxelSize / 2;
    config.walkableSlopeAngle = settings.agentSlope;
    // Recast wants these in cells. Height and radius round up and climb rounds down, so that
    // rounding errs on the strict side. The default settings have cells 0.1 wide and 0.05 high,
    // which gives a height of 40, a climb of 8 and a radius of 5.
    config.walkableHeight = CeilToInt(settings.agentHeight / config.ch);
    config.walkableClimb = FloorToInt(settings.agentClimb / config.ch);
    config.walkableRadius = CeilToInt(settings.agentRadius / config.cs);
    config.maxEdgeLen = TruncateToInt(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    std::copy_n(&bounds.min.x, 3, config.bmin);
    std::copy_n(&bounds.max.x, 3, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    if (config.width <= 0 || config.height <= 0)
        return nullptr;

    const Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch))
        return nullptr;
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.areas.size());
    // Every triangle starts as not walkable, and Recast marks those that are flat enough. Only the
    // marked ones then get their source's area; writing it to all of them would make steep walls
    // walkable.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(), vertexCount,
                            geometry.triangles.data(), triangleCount, areas.data());
    for (int triangle = 0; triangle < triangleCount; ++triangle)
        if (areas[triangle] != RC_NULL_AREA)
            areas[triangle] = StoredArea(geometry.areas[triangle]);
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(), areas.data(),
                              triangleCount, *solid, config.walkableClimb))
        return nullptr;
    // This filter must run before the ledge filter, whose effect it would otherwise override.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const Owned<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
    const Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Each stage reads what the earlier ones filled in, and `||` stops at the first failure.
    // Erosion comes before the regions so that the mesh keeps the agent's centre a radius away
    // from walls and edges.
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys) ||
        !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist, config.detailSampleMaxError,
                               *detail))
        return nullptr;
    if (polys->npolys == 0)
        return nullptr;
    // A query's mask picks areas by these flags.
    for (int poly = 0; poly < polys->npolys; ++poly)
        polys->flags[poly] = static_cast<unsigned short>(1u << (polys->areas[poly] - 1));

    // The parameters only borrow the arrays of `polys` and `detail`, which must live until
    // `dtCreateNavMeshData` has packed them into `data`.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Unlike the values in `config`, these three are in world units, not cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    std::copy_n(polys->bmin, 3, params.bmin);
    std::copy_n(polys->bmax, 3, params.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return nullptr;

    auto built = std::make_unique<NavMeshData::Built>();
    built->mesh.reset(dtAllocNavMesh());
    // With this flag the mesh owns `data` once `init` succeeds. After a failure it is still ours,
    // so it is freed by hand.
    if (dtStatusFailed(built->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    built->query.reset(dtAllocNavMeshQuery());
    if (dtStatusFailed(built->query->init(built->mesh.get(), 2048)))
        return nullptr;
    return built;
}

} // namespace

void NavMesh::AddNavMeshData(Ref<NavMeshData> data)
{
    // A null reference is ignored. Data may be registered before it is built, since `Nearest`
    // finds nothing in it until then.
    if (data && !Contains(data))
        Store::Get<Registered>().data.push_back(data);
}

bool NavMesh::Contains(Ref<NavMeshData> data)
{
    return std::ranges::find(Store::Get<Registered>().data, data) != Store::Get<Registered>().data.end();
}

std::optional<NavMeshHit> NavMesh::SamplePosition(Vector3 source, float maxDistance, int areaMask)
{
    std::optional<NavMeshHit> best;
    // Each mesh applies the distance limit and the mask itself. The strict comparison lets the
    // mesh registered first win a tie.
    for (const Ref<NavMeshData>& data : Store::Get<Registered>().data)
        if (data)
            if (const auto hit = data->Nearest(source, maxDistance, areaMask);
                hit && (!best || hit->distance < best->distance))
                best = hit;
    return best;
}

NavMeshBuildSettings NavMesh::GetSettingsByIndex(int)
{
    return {};
}

void NavMeshBuilder::UpdateNavMeshDataAsync(Ref<NavMeshData> data, const NavMeshBuildSettings& settings,
                                            const std::vector<NavMeshBuildSource>& sources, const Bounds& bounds)
{
    // `Collect` runs while the lambda is being made, so later changes to the sources have no
    // effect. `Build` runs when the posted work does; if it returns null, the old mesh is dropped
    // all the same and `data` is empty.
    FrameLoop::Post({data, [data, settings, geometry = Collect(sources), bounds] {
                         data->built = Build(geometry, settings, bounds);
                     }});
}

} // namespace ringpath::engine

/*
 * Turns 2D shapes into `Convex` pieces that lie in the world's plane z = 0. The `AddPieces`
 * overrides start from `ToPlane`, which joins the node's transform with the collider's centre, and
 * append to the caller's list. A polygon is first cut into triangles by clipping ears; these stay
 * in the node's space, so a node that moves only needs a new matrix.
 */
#include "engine/physics/Collider2D.h"

#include "engine/scene/Node.h"

namespace ringpath::engine {
namespace {

using Triangle = std::array<Vector2, 3>;

/// Positive when the three run anticlockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether the triangle can be cut off an anticlockwise outline.
bool IsEar(const Triangle& triangle, const std::vector<Vector2>& outline)
{
    // Corners are compared by value, so a point that repeats one of the triangle's corners does
    // not block it. A point on an edge does.
    const auto isInTheWay = [&](Vector2 point) {
        const auto [a, b, c] = triangle;
        return point != a && point != b && point != c && Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 &&
               Turn(c, a, point) >= 0;
    };
    // Zero passes too, so a tip on a straight run is cut off as a flat triangle instead of
    // stalling the loop.
    return Turn(triangle[0], triangle[1], triangle[2]) >= 0 && std::ranges::none_of(outline, isInTheWay);
}

std::vector<Triangle> Triangulate(std::vector<Vector2> outline)
{
    // Twice the signed area, summed as a fan from the first point. The outline (0,0), (0,1),
    // (1,1), (1,0) gives -1 - 1 = -2, so it is clockwise and gets reversed, as `IsEar` expects.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::ranges::reverse(outline);

    std::vector<Triangle> triangles;
    // Stops when fewer than three corners are left, or after a full round without an ear, so it
    // ends for every outline.
    for (std::size_t tip = 0; outline.size() >= 3 && tip < outline.size();) {
        const std::size_t count = outline.size();
        const Triangle triangle{outline[(tip + count - 1) % count], outline[tip], outline[(tip + 1) % count]};
        if (IsEar(triangle, outline)) {
            triangles.push_back(triangle);
            // The search restarts at 0, because a cut can turn an earlier corner into an ear.
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(std::exchange(tip, 0)));
        } else {
            ++tip;
        }
    }
    return triangles;
}

} // namespace

RINGPATH_REGISTER(Collider2D)
RINGPATH_REGISTER(BoxCollider2D)
RINGPATH_REGISTER(CircleCollider2D)
RINGPATH_REGISTER(CapsuleCollider2D)
RINGPATH_REGISTER(PolygonCollider2D)

Matrix Collider2D::ToPlane() const
{
    // The translation is applied before the node's transform, so `center` is scaled and turned
    // with the node. Clearing z in all four columns then projects the axes and the origin alike.
    Matrix toPlane = glm::translate(GetNode()->LocalToWorld(), Vector3(center, 0));
    for (int column = 0; column < 4; ++column)
        toPlane[column].z = 0;
    return toPlane;
}

void BoxCollider2D::AddPieces(std::vector<Convex>& pieces) const
{
    pieces.push_back(Convex::Box(ToPlane(), {}, Vector3(size, 0)));
}

void CircleCollider2D::AddPieces(std::vector<Convex>& pieces) const
{
    const Matrix toPlane = ToPlane();
    pieces.push_back(Convex::Sphere(toPlane[3], radius * std::max(glm::length(toPlane[0]), glm::length(toPlane[1]))));
}

void CapsuleCollider2D::AddPieces(std::vector<Convex>& pieces) const
{
    const Matrix toPlane = ToPlane();
    Vector3 along = toPlane[1] * size.y;
    Vector3 across = toPlane[0] * size.x;
    // The longer side after scaling becomes the axis. Size (1, 2) at scale 1 gives length 2 and
    // radius 0.5; size (3, 1) swaps and gives length 3 and the same radius.
    if (glm::length(across) > glm::length(along))
        std::swap(along, across);
    pieces.push_back(Convex::Capsule(toPlane[3], Normalized(along), glm::length(along), glm::length(across) / 2));
}

void PolygonCollider2D::AddPieces(std::vector<Convex>& pieces) const
{
    if (triangles.empty())
        triangles = Triangulate(points);
    const Matrix toPlane = ToPlane();
    for (const Triangle& triangle : triangles) {
        Convex& piece = pieces.emplace_back(Convex{.cornerCount = 3});
        std::ranges::transform(triangle, piece.corners.begin(),
                               [&](Vector2 corner) { return TransformPoint(toPlane, Vector3(corner, 0)); });
    }
}

} // namespace ringpath::engine

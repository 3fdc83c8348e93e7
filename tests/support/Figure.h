#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldView.h"
#include "engine/scene/Node.h"

#include <optional>

namespace ringpath {

/// What a renderer draws, for a test that measures it.
struct DrawnBy : WorldRenderer {
    static constexpr auto draw = &DrawnBy::Draw;
};

/// The least rectangle that holds both.
inline Rect Union(const Rect& a, const Rect& b)
{
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// Whether `inner` lies wholly within `outer`, edges included.
inline bool Within(const Rect& outer, const Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

/// Where a world object shows on the screen through the main camera, in pixels: its pictures, its cut-out figures as
/// they are posed, and the bodies that stand in it by the shape they collide with. Empty for an object that shows
/// nothing.
inline Rect Figure(const Node& target)
{
    const WorldView camera = WorldView::Of(*Camera::Main());
    std::optional<Rect> figure;
    auto add = [&figure](const Rect& part) { figure = figure ? Union(*figure, part) : part; };
    for (const Ref<SpriteRenderer>& picture : target.GetAllInChildren<SpriteRenderer>())
        if (picture->sprite)
            add(camera.For(*picture).PlaneOf(*picture->GetNode()).Bounds(picture->sprite->Bounds()));
    for (const Ref<SkeletonAnimation>& figureOf : target.GetAllInChildren<SkeletonAnimation>()) {
        DrawList list;
        list.Reset(Vector2Int(1 << 14));
        (static_cast<const WorldRenderer&>(*figureOf).*DrawnBy::draw)(list, camera.For(*figureOf));
        for (const DrawList::Vertex& vertex : list.Vertices())
            add(Rect{vertex.position.x, vertex.position.y, 0, 0});
    }
    for (const Ref<CapsuleCollider>& shape : target.GetAllInChildren<CapsuleCollider>()) {
        const Vector3 foot = shape->center - Vector3(shape->radius, shape->height / 2, 0);
        add(camera.PlaneOf(*shape->GetNode()).Bounds({foot.x, foot.y, 2 * shape->radius, shape->height}));
    }
    return figure.value_or(Rect{});
}

} // namespace ringpath

#include "game/combat/screens/OverheadPlacement.h"

#include "engine/render/world/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "game/combat/Body.h"
#include "game/presentation/camera/CameraManager.h"

namespace ringpath::game {

Vector3 OverheadPlacement::ToScreen(Vector3 world)
{
    Ref<Camera> camera = Camera::Main();
    if (const Ref<CameraManager> manager = CameraManager::singleton(); manager && manager->camera)
        camera = manager->camera;
    if (!camera)
        return Vector3(0);
    const Vector3 point = camera->WorldToScreen(world);
    return Vector3(point.x, point.y, 0);
}

void OverheadPlacement::PlaceAboveHead(const Ref<Node>& widget, const Ref<Body>& body, float upOffset)
{
    if (!body)
        return;
    // The offset is in layout units, which the canvas scales to the window.
    const Ref<Canvas> canvas = widget->GetInParents<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    widget->SetPosition(ToScreen(body->headPosition()) + Vector3(0, upOffset * scale, 0));
}

} // namespace ringpath::game

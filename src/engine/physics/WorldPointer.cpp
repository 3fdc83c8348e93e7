/*
 * Turns the primary pointer and a ray from the main camera into calls on the components of one
 * node. Dispatch finds the node that is hit, then acts by two fields: hovered, the node that
 * receives the calls, and isPressed, which keeps hovered fixed until the press ends. Only Hover
 * changes hovered.
 */
#include "engine/physics/WorldPointer.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/FrameLoop.h"

namespace ringpath::engine {
namespace {

void Send(const Ref<Node>& node, void (WorldPointerHandler::*method)(const WorldPointerEvent&),
          const WorldPointerEvent& event)
{
    // By index, testing the node on each turn, because a handler may add components or destroy the
    // node.
    for (std::size_t i = 0; node && i < node->ComponentSpan().size(); ++i) {
        Component* component = node->ComponentSpan()[i].get();
        if (component->IsEnabled() && component->Is<WorldPointerHandler>())
            Guarded(component, [&] { (dynamic_cast<WorldPointerHandler*>(component)->*method)(event); });
    }
}

} // namespace

WorldPointer::WorldPointer()
{
    FrameLoop::On(Phase::Input).Add(this, &WorldPointer::Dispatch);
}

Ref<Node> WorldPointer::Hovered()
{
    const WorldPointer* pointer = Store::Find<WorldPointer>();
    return pointer ? pointer->hovered : nullptr;
}

void WorldPointer::Dispatch()
{
    const PointerState& pointer = Input::GamePointer();
    const Ref<Camera> camera = Camera::Main();
    WorldPointerEvent event{.position = pointer.position};
    Ref<Node> hit;
    if (camera && pointer.isPresent) {
        event.ray = camera->ScreenToRay(pointer.position);
        // What the camera does not show cannot be pointed at.
        const LayerMask shown = LayerMask::Default().Without(~camera->cullingMask);
        if (const std::optional<RaycastHit> found = Physics::Raycast(event.ray, Physics::unlimited, shown)) {
            hit = found->collider->GetNode();
            event.point = found->point;
        }
    }
    // During a press the ray may hit another node. Its point would mean nothing to the one that
    // holds the press, so it is left out.
    const auto onHovered = [&] { return hit == hovered ? event : WorldPointerEvent{event.position, event.ray}; };

    const PressState& primary = pointer[PointerButton::Primary];
    if (!isPressed) {
        // Hovering comes first, so a node hears Enter before Down. A press over nothing leaves
        // isPressed false.
        Hover(hit, event);
        if (primary.wentDown && hovered) {
            isPressed = true;
            Send(hovered, &WorldPointerHandler::OnWorldPointerDown, event);
        }
    } else if (primary.isHeld) {
        Send(hovered, &WorldPointerHandler::OnWorldPointerHeld, onHovered());
    } else {
        isPressed = false;
        // Up goes out before the hover moves on: a press on A released over B gives Up and Exit to
        // A, then Enter to B.
        Send(hovered, &WorldPointerHandler::OnWorldPointerUp, onHovered());
        Hover(hit, event);
    }
}

void WorldPointer::Hover(Ref<Node> node, const WorldPointerEvent& event)
{
    if (node == hovered)
        return;
    // Changed before either call, so a handler of Exit that asks Hovered already gets the new
    // node.
    const Ref<Node> left = std::exchange(hovered, node);
    Send(left, &WorldPointerHandler::OnWorldPointerExit, {event.position, event.ray});
    Send(hovered, &WorldPointerHandler::OnWorldPointerEnter, event);
}

} // namespace ringpath::engine

#pragma once

#include "engine/physics/Collider.h"

namespace ringpath::engine {

/// What the primary pointer does to a collider in the world.
struct WorldPointerEvent {
    /// In screen pixels, y up.
    Vector2 position;
    /// From the main camera through the pointer, for a handler that follows it over a plane of its own.
    Ray ray;
    /// Where the ray meets the collider, while it does.
    std::optional<Vector3> point;
};

/// An enabled component that implements this hears of the primary pointer on a `Collider` of its node: the nearest
/// that the main camera's ray meets on a layer that the camera shows. Interface over it makes no difference, so a
/// handler that minds it asks `PointerDispatcher::IsPointerOverUi` itself. A press keeps its collider until it ends:
/// no other hears of the pointer meanwhile.
class WorldPointerHandler {
public:
    virtual void OnWorldPointerEnter(const WorldPointerEvent& /*event*/) {}
    virtual void OnWorldPointerExit(const WorldPointerEvent& /*event*/) {}
    virtual void OnWorldPointerDown(const WorldPointerEvent& /*event*/) {}
    /// On every frame after the press, wherever the pointer is.
    virtual void OnWorldPointerHeld(const WorldPointerEvent& /*event*/) {}
    /// Wherever the press ends, also when the window loses the focus.
    virtual void OnWorldPointerUp(const WorldPointerEvent& /*event*/) {}

protected:
    ~WorldPointerHandler() = default;
};

/// Sends the primary pointer's doings to `WorldPointerHandler`s, each frame before the components' updates. It exists
/// once a collider has been switched on.
class WorldPointer final : public Object {
public:
    WorldPointer();

    /// The node whose collider is under the pointer or holds the press, or none.
    static Ref<Node> Hovered();

private:
    void Dispatch();
    void Hover(Ref<Node> node, const WorldPointerEvent& event);

    Ref<Node> hovered;
    bool isPressed = false;
};

} // namespace ringpath::engine

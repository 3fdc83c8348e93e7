#pragma once

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"

namespace ringpath::engine {

class Camera;

/// Builds the draw list of a frame: the world as the main camera sees it with the debug lines over it, then the
/// interface, then the debug layer.
/// Nothing is built unless somebody wants to see it.
class Renderer : public Object {
public:
    Renderer();

    /// Raised in this order while a list is built, for whoever draws over the world.
    static Event<DrawList&>& OnDrawInterface();
    static Event<DrawList&>& OnDrawOverlay();
    /// While this has a listener, such as a window, each frame is built in `Phase::Draw` and handed to it.
    static Event<const DrawList&>& OnFrame();

    /// Everything as it now is, at the screen's size. The list holds until the next one is built.
    static const DrawList& Build();
    /// Throws `Error` when there is no graphics driver.
    static Picture Capture();
    /// The world alone, as a camera would see it on a screen of that size.
    static Picture Capture(Ref<Camera> camera, Vector2Int size);

private:
    void DrawFrame();

    Event<DrawList&> onDrawInterface;
    Event<DrawList&> onDrawOverlay;
    Event<const DrawList&> onFrame;
    DrawList list;
};

} // namespace ringpath::engine

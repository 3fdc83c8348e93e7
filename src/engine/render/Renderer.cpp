/*
 * Builds each frame into one shared draw list: the world first, then the interface, then the
 * overlay. `DrawFrame` runs in the draw phase and passes the list to the frame listeners, while
 * the `Capture` methods paint it into a picture. Every build resets that list, so the reference
 * from `Build` shows its frame only until the next one.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Screen.h"
#include "engine/render/gl/Offscreen.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/DebugLines.h"
#include "engine/render/world/WorldPass.h"
#include "engine/scene/FrameLoop.h"

namespace ringpath::engine {
namespace {

void BeginWithWorld(DrawList& list, Ref<Camera> camera)
{
    list.Reset(Screen::Size(), camera ? camera->background : Camera::defaultBackground);
    Store::Get<WorldPass>().Draw(list, camera);
    if (const DebugLines* lines = Store::Find<DebugLines>(); lines && camera)
        lines->Draw(list, *camera);
}

} // namespace

Renderer::Renderer()
{
    FrameLoop::On(Phase::Draw).Add(this, &Renderer::DrawFrame);
}

Event<DrawList&>& Renderer::OnDrawInterface()
{
    return Store::Get<Renderer>().onDrawInterface;
}

Event<DrawList&>& Renderer::OnDrawOverlay()
{
    return Store::Get<Renderer>().onDrawOverlay;
}

Event<const DrawList&>& Renderer::OnFrame()
{
    return Store::Get<Renderer>().onFrame;
}

const DrawList& Renderer::Build()
{
    Renderer& renderer = Store::Get<Renderer>();
    DrawList& list = renderer.list;
    BeginWithWorld(list, Camera::Main());
    renderer.onDrawInterface.RaiseGuarded(list);
    // Interface listeners may leave another scale behind; the overlay starts again at one pixel to
    // a unit.
    list.SetRestingScale(1);
    renderer.onDrawOverlay.RaiseGuarded(list);
    return list;
}

Picture Renderer::Capture()
{
    return Offscreen::Paint(Build());
}

Picture Renderer::Capture(Ref<Camera> camera, Vector2Int size)
{
    DrawList& list = Store::Get<Renderer>().list;
    const Vector2Int screenSize = Screen::Size();
    // `BeginWithWorld` takes its size from `Screen`, so the wanted size stands in while the list
    // is built and is put back afterwards.
    Screen::SetSize(size);
    BeginWithWorld(list, camera);
    Screen::SetSize(screenSize);
    return Offscreen::Paint(list);
}

void Renderer::DrawFrame()
{
    // Without a listener, nothing is built at all.
    if (!onFrame.IsEmpty())
        onFrame.RaiseGuarded(Build());
}

} // namespace ringpath::engine

/*
 * Opens the game's window with its OpenGL ES context and runs the frame loop until the application
 * is asked to quit. Each turn waits for the frame's time, takes the events, steps the engine and
 * then brings SDL's text input in line with what the game wants. Painting happens in a listener
 * that Run adds to the renderer. FollowSize keeps the viewport and Screen in step with the window.
 */
#include "engine/platform/Window.h"

#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/platform/DeviceEvents.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"

#include <SDL.h>
#include <fmt/format.h>

namespace ringpath::engine {
namespace {

constexpr Color barColor = Color32{0x0B, 0x12, 0x14}.ToColor();
/// A signal does not always end a wait for events, so even a minimised window looks up now and then.
constexpr int idleMilliseconds = 250;

SDL_Window* OpenHidden(const std::string& title, Vector2Int size)
{
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

} // namespace

// The desktop must be up before the window, and the window before the context, since each is used
// to make the next.
Window::Window(const std::string& title)
    : window(OpenHidden(title, Viewport::SizeThatFits(desktop.UsableSize())), &SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, &SDL_GL_DeleteContext)
{
    // Without a window the context is null too, so one test covers both failures.
    if (!context)
        throw Error(fmt::format("Ringpath needs a window with OpenGL ES 3, and got none ({}).", SDL_GetError()));
    // Swaps wait for the display's refresh. The call needs a current context, which creating one
    // has provided.
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; SwitchInputMethod turns it on when it is wanted.
    SDL_StopTextInput();
    FollowSize();
}

void Window::Run(Engine& engine)
{
    Painter painter;
    // The listener refers to the painter and is tied to this object, which is declared later and
    // so is destroyed first.
    const Object showing;
    Renderer::OnFrame().Add(&showing, [&](const DrawList& list) {
        painter.Paint(list, viewport.Corner(), barColor);
        SDL_GL_SwapWindow(window.get());
    });
    SDL_ShowWindow(window.get());

    FramePacer pacer;
    while (!Application::IsQuitRequested()) {
        if (IsMinimised()) {
            // With no event to fill in, SDL leaves what arrived in the queue for TakeEvents. The
            // engine takes no steps meanwhile.
            SDL_WaitEventTimeout(nullptr, idleMilliseconds);
            TakeEvents();
            continue;
        }
        const float seconds = pacer.AwaitFrame(Application::TargetFrameRate());
        // Taken after the sleep, so that the step works with the newest input.
        TakeEvents();
        engine.Step(seconds);
        // After the step, in which the game may have changed whether it wants text or where the
        // caret is.
        SwitchInputMethod();
    }
    // The engine's shutdown takes a moment after this: the window goes at once, as the player asked.
    SDL_HideWindow(window.get());
}

void Window::FollowSize()
{
    Vector2Int points;
    Vector2Int pixels;
    // The two sizes differ on a dense display: events use points, drawing uses pixels.
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    viewport = Viewport(points, pixels);
    Screen::SetSize(viewport.Size());
}

void Window::TakeEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Application::Quit();
        else if (event.type == SDL_WINDOWEVENT)
            Take(event.window);
        else
            PostDeviceEvent(event, viewport);
    }
}

void Window::Take(const SDL_WindowEvent& event)
{
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        Input::Post(raw::FocusLoss{});
    else if (event.event == SDL_WINDOWEVENT_LEAVE)
        Input::Post(raw::PointerLeave{});
    // A move to another display can change the density alone.
    FollowSize();
}

bool Window::IsMinimised() const
{
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::SwitchInputMethod()
{
    const bool isWanted = TextInput::IsWanted();
    if (isWanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!isWanted && SDL_IsTextInputActive())
        SDL_StopTextInput();

    const Rect caret = isWanted ? viewport.ToWindow(TextInput::CaretRect()) : Rect{};
    // The exchange remembers the caret and compares it at once, so SDL hears only of changes.
    // While no text is wanted an empty rectangle is remembered, so a caret that returns to its old
    // place is announced again.
    if (std::exchange(announcedCaret, caret) != caret && isWanted) {
        const Vector2Int corner = caret.Min();
        const Vector2Int size = caret.Size();
        const SDL_Rect place{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&place);
    }
}

} // namespace ringpath::engine

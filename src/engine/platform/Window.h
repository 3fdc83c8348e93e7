#pragma once

#include "engine/platform/Desktop.h"
#include "engine/platform/Viewport.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_WindowEvent;

namespace ringpath::engine {

class Engine;

/// The game's window: it feeds `Input`, runs the frames and shows what the `Renderer` builds. It is made before the
/// engine, whose first scene then knows the screen's size, and destroyed after it.
class Window {
public:
    /// Stays hidden until `Run`. Throws `Error`, with one sentence for the player, when it cannot be opened.
    explicit Window(const std::string& title);

    /// Returns when the window is closed, the process is asked to end, or the game quits.
    void Run(Engine& engine);

private:
    void FollowSize();
    void TakeEvents();
    void Take(const SDL_WindowEvent& event);
    bool IsMinimised() const;
    void SwitchInputMethod();

    Desktop desktop;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    Viewport viewport{{}, {}};
    /// Where the input method was last told to show its candidates.
    Rect announcedCaret;
};

} // namespace ringpath::engine

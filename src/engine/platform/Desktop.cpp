#include "engine/platform/Desktop.h"

#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "engine/core/Text.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Links.h"

#include <SDL.h>

namespace ringpath::engine {
namespace {

/// Left to itself, SDL falls back on a driver that shows nothing.
std::string DriversOfThisSession()
{
    std::vector<std::string> drivers;
    if (SDL_getenv("DISPLAY"))
        drivers.emplace_back("x11");
    // Before X11, through which a scaled display would show us blurred.
    if (SDL_getenv("WAYLAND_DISPLAY"))
        drivers.emplace(drivers.begin(), "wayland");
    return Text::Join(drivers, ",");
}

void SetHints()
{
    SDL_SetHint(SDL_HINT_APP_NAME, "Ringpath");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
}

std::string ReadClipboard()
{
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void WriteClipboard(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("The clipboard could not be written: {}", SDL_GetError());
}

/// SDL hands the link to xdg-open as one argument, without a shell. With a scheme it cannot pass for an option.
bool OpenLink(const std::string& link)
{
    return Regex("^[A-Za-z][A-Za-z0-9+.-]*:").IsMatch(link) && SDL_OpenURL(link.c_str()) == 0;
}

} // namespace

Desktop::Desktop()
{
    const std::string drivers = DriversOfThisSession();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    SetHints();
    // From here on, SDL turns SIGINT and SIGTERM into the event that closing the window sends.
    if (drivers.empty() || SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Quit();
        throw Error("Ringpath needs a display, and none could be opened.");
    }
    Clipboard::SetBackend({&ReadClipboard, &WriteClipboard});
    Links::SetBackend(&OpenLink);
}

Desktop::~Desktop()
{
    SDL_Quit();
}

Vector2Int Desktop::UsableSize() const
{
    SDL_Rect bounds;
    return SDL_GetDisplayUsableBounds(0, &bounds) == 0 ? Vector2Int(bounds.w, bounds.h) : Vector2Int(1280, 720);
}

bool Desktop::Tell(const std::string& title, const std::string& sentence)
{
    // Without a video driver SDL tries each desktop's own kind of window in turn.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), sentence.c_str(), nullptr) == 0;
}

} // namespace ringpath::engine

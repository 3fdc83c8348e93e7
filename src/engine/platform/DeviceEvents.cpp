/*
 * Translates SDL's events into the raw events of Input, with positions turned into screen pixels
 * by the viewport. PostDeviceEvent chooses by type, and one helper for each device fills in the
 * details. Presses and touches must begin inside the game's area, but their later moves and ends
 * pass from anywhere, so that a drag can leave the area and still finish.
 */
#include "engine/platform/DeviceEvents.h"

#include "engine/input/Input.h"

#include <SDL.h>

namespace ringpath::engine {
namespace {

/// The keys that SDL calls by another name than we do.
constexpr std::pair<SDL_Keycode, Key> renamedKeys[] = {
    {SDLK_RETURN, Key::Enter},       {SDLK_KP_ENTER, Key::Enter}, {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},      {SDLK_SLASH, Key::Slash},    {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_KP_PLUS, Key::KeypadPlus}, {SDLK_LSHIFT, Key::Shift},   {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},      {SDLK_RCTRL, Key::Control},  {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
};

// Tries the table, then the name of the symbol, then the name of the place. The table comes first
// and also merges keys: both Shift keys give Key::Shift.
std::optional<Key> KeyOf(const SDL_Keysym& pressed)
{
    for (const auto& [code, key] : renamedKeys)
        if (code == pressed.sym)
            return key;
    if (const std::optional<Key> key = ParseKey(SDL_GetKeyName(pressed.sym)))
        return key;
    // On a layout without Latin letters, or with digits that need Shift, a key is known by its place.
    return ParseKey(SDL_GetScancodeName(pressed.scancode));
}

void PostKey(const SDL_KeyboardEvent& event)
{
    // A key that has no counterpart posts nothing.
    if (const std::optional<Key> key = KeyOf(event.keysym))
        Input::Post(raw::KeyChange{*key, event.state == SDL_PRESSED, event.repeat != 0});
}

Vector2 MousePosition(int x, int y, const Viewport& viewport)
{
    // SDL counts whole points, and the half aims at the middle of one. In a window 100 points and
    // pixels high without bars, y = 0 becomes 99.5, inside the area, and not 100, its edge.
    return viewport.ToScreen(Vector2(x, y) + 0.5f);
}

void PostMotion(const SDL_MouseMotionEvent& event, const Viewport& viewport)
{
    const Vector2 position = MousePosition(event.x, event.y, viewport);
    // The state is a mask of the buttons held during the motion. While one is held the pointer is
    // followed over the bars; otherwise it counts as having left there.
    const bool isDragging = event.state != 0;
    if (isDragging || viewport.Contains(position))
        Input::Post(raw::PointerMove{position});
    else
        Input::Post(raw::PointerLeave{});
}

void PostButton(const SDL_MouseButtonEvent& event, const Viewport& viewport)
{
    const Vector2 position = MousePosition(event.x, event.y, viewport);
    const bool isDown = event.state == SDL_PRESSED;
    // Only going down is tested against the area. If a release outside were dropped, the button
    // would stay held.
    if ((event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) ||
        (isDown && !viewport.Contains(position)))
        return;
    const PointerButton button = event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary;
    // The position goes first, so that the button changes where the click happened and not where
    // the pointer was last seen.
    Input::Post(raw::PointerMove{position});
    Input::Post(raw::ButtonChange{button, isDown});
}

void PostFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, const Viewport& viewport)
{
    // A touchpad's fingers move the mouse, and do not touch the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL gives a finger's place as a share of the window: 0.5 in a window 400 points wide is 200.
    const Vector2 position = viewport.ToScreen(Vector2(event.x, event.y) * viewport.WindowPoints());
    if (phase != TouchPhase::Began || viewport.Contains(position))
        Input::Post(raw::TouchChange{static_cast<int>(event.fingerId), phase, position});
}

} // namespace

void PostDeviceEvent(const SDL_Event& event, const Viewport& viewport)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PostKey(event.key);
    case SDL_MOUSEMOTION: return PostMotion(event.motion, viewport);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PostButton(event.button, viewport);
    case SDL_MOUSEWHEEL: return Input::Post(raw::Wheel{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN: return PostFinger(event.tfinger, TouchPhase::Began, viewport);
    case SDL_FINGERMOTION: return PostFinger(event.tfinger, TouchPhase::Moved, viewport);
    case SDL_FINGERUP: return PostFinger(event.tfinger, TouchPhase::Ended, viewport);
    case SDL_TEXTINPUT: return Input::Post(raw::TypedText{event.text.text});
    case SDL_TEXTEDITING: return Input::Post(raw::Composition{event.edit.text});
    // SDL leaves this text to the receiver to free, unlike that of the two cases above, which lies
    // within the event itself.
    case SDL_TEXTEDITING_EXT: Input::Post(raw::Composition{event.editExt.text}); return SDL_free(event.editExt.text);
    default: return;
    }
}

} // namespace ringpath::engine

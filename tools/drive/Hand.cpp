#include "drive/Hand.h"

#include "engine/input/Input.h"

namespace ringpath::drive {
namespace {

/// Enough frames for a drag to be told from a click, and few enough to keep scripts quick.
constexpr int glideFrames = 6;

} // namespace

void Hand::Post(InputEvent event)
{
    // Once the game has quit there is nobody to hear it.
    if (game.IsRunning())
        Input::Post(std::move(event));
}

void Hand::Tap(Vector2 point, PointerButton button)
{
    Press(point, button);
    Release();
}

void Hand::Press(Vector2 point, PointerButton button)
{
    if (held)
        Release();
    position = point;
    Post(raw::PointerMove{point});
    Post(raw::ButtonChange{button, true});
    held = button;
    game.Step();
}

void Hand::MoveTo(Vector2 point)
{
    const Vector2 from = position;
    for (int frame = 1; frame <= glideFrames; ++frame) {
        position = glm::mix(from, point, static_cast<float>(frame) / glideFrames);
        Post(raw::PointerMove{position});
        game.Step();
    }
}

void Hand::Release()
{
    if (!held)
        return;
    Post(raw::ButtonChange{*held, false});
    held.reset();
    game.Step();
}

void Hand::Scroll(Vector2 point, float notches)
{
    position = point;
    Post(raw::PointerMove{point});
    Post(raw::Wheel{{0, notches}});
    game.Step();
}

void Hand::Key(engine::Key key)
{
    Post(raw::KeyChange{key, true});
    game.Step();
    Post(raw::KeyChange{key, false});
    game.Step();
}

void Hand::Type(const std::string& text)
{
    Post(raw::TypedText{text});
    game.Step();
}

} // namespace ringpath::drive

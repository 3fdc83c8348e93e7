#pragma once

#include "drive/DrivenGame.h"
#include "engine/input/InputEvent.h"

#include <optional>

namespace ringpath::drive {

/// Works the game as a player's mouse and keyboard do: by raw events, frame by frame, so that they go through the
/// same input and hit testing. Points are in screen pixels.
class Hand {
public:
    explicit Hand(DrivenGame& game) : game(game) {}

    void Tap(Vector2 point, PointerButton button = PointerButton::Primary);
    void Press(Vector2 point, PointerButton button = PointerButton::Primary);
    /// Glides there over a few frames, as a drag would.
    void MoveTo(Vector2 point);
    void Release();
    void Scroll(Vector2 point, float notches);
    void Key(Key key);
    void Type(const std::string& text);
    void Pause(int frames) { game.Step(frames); }

    bool IsHolding() const { return held.has_value(); }
    /// After a launch, which brings a pointer of its own.
    void Forget() { held.reset(); }

private:
    void Post(InputEvent event);

    DrivenGame& game;
    Vector2 position;
    std::optional<PointerButton> held;
};

} // namespace ringpath::drive

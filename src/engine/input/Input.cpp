/*
 * Turns the queue of raw events into a state of keys, pointer and touches that holds for a frame.
 * `Settle` clears the last frame's changes, passes events in order to the `Take` overloads until
 * `MustWait` holds one back, and then derives `game` from `device`. While a text field has the
 * focus, key presses become strokes in `TextInput`, and only Escape also reaches `keys`.
 */
#include "engine/input/Input.h"

#include "engine/input/TextInput.h"
#include "engine/scene/FrameLoop.h"

namespace ringpath::engine {
namespace {

int IndexOf(auto member)
{
    return static_cast<int>(member);
}

/// Returns false when it already was so.
bool Change(PressState& state, bool isDown)
{
    if (state.isHeld == isDown)
        return false;
    state.isHeld = isDown;
    (isDown ? state.wentDown : state.wentUp) = true;
    return true;
}

void ForgetChanges(std::span<PressState> states)
{
    for (PressState& state : states)
        state = {.isHeld = state.isHeld};
}

} // namespace

Input::Input()
{
    FrameLoop::On(Phase::Begin).Add(this, &Input::Settle);
}

PressState Input::Visible(Key key) const
{
    // The state is hidden, not cleared: a key held since before the typing began reads as held
    // again afterwards, if it is still down.
    return TextInput::IsWanted() && key != Key::Escape ? PressState{} : keys[IndexOf(key)];
}

void Input::Settle()
{
    // This must come first, because `MustWait` looks at `isFrameFull`, `wentDown` and the strokes,
    // which would otherwise still be the last frame's.
    ForgetLastFrame();
    auto next = queue.begin();
    for (; next != queue.end() && !MustWait(*next); ++next)
        std::visit([this](const auto& event) { Take(event); }, *next);
    queue.erase(queue.begin(), next);
    ShowPointerToGame();
}

void Input::ForgetLastFrame()
{
    isFrameFull = false;
    ForgetChanges(keys);
    ForgetChanges(device.buttons);
    device.wheel = {};
    TextInput::Get().strokes.clear();

    // The pointer outlives its finger by a frame, so that the frame of the release still has a
    // position and a present pointer.
    if (pointerFinger && !device[PointerButton::Primary].isHeld) {
        pointerFinger.reset();
        device.isPresent = false;
    }
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches)
        touch.phase = TouchPhase::Still;
}

bool Input::MustWait(const InputEvent& event) const
{
    if (isFrameFull)
        return true;
    // Down, up, down of one key: the first two share a frame, with `wentDown` and `wentUp` both
    // true, and the third waits. A repeat does not wait, as its key is still physically down.
    if (const auto* change = std::get_if<raw::KeyChange>(&event))
        return change->isDown && !isPhysicallyDown[IndexOf(change->key)] && keys[IndexOf(change->key)].wentDown;
    // A press takes the focus from a text field, which must first have had what was typed into it.
    const bool isPress =
        std::holds_alternative<raw::ButtonChange>(event) || std::holds_alternative<raw::TouchChange>(event);
    return isPress && !TextInput::Strokes().empty();
}

void Input::ShowPointerToGame()
{
    // True for a press that began in an earlier frame or ends in this one. During it `isCovered`
    // keeps its value, so a drag that started on the game stays the game's over a cover. In the
    // frame of the press itself the cover is asked anew.
    const bool isInPress = std::ranges::any_of(
        device.buttons, [](PressState state) { return state.wentUp || (state.isHeld && !state.wentDown); });
    if (!isInPress) {
        isCovered = false;
        if (covers && device.isPresent)
            Guarded(covers.GetOwner(), [this] { isCovered = covers(device.position); });
    }
    // Under a cover the game gets the position alone: no buttons, no wheel, and a pointer that is
    // not present.
    game = isCovered ? PointerState{.position = device.position} : device;
}

void Input::Take(const raw::KeyChange& change)
{
    const bool wasDown = std::exchange(isPhysicallyDown[IndexOf(change.key)], change.isDown);
    PressState& state = keys[IndexOf(change.key)];
    // A release counts even while typing, or a key held since before would stay held. If its press
    // went to a text field, `Change` finds nothing to do.
    if (!change.isDown) {
        Change(state, false);
        return;
    }

    const bool isTyping = TextInput::IsWanted();
    // While the input method composes, the keys are its own.
    if (isTyping && !TextInput::Composition().empty())
        return;
    // Repeats are strokes too, so a held Backspace goes on deleting. Shift and Control come from
    // the physical state, because `keys` misses presses made while typing.
    if (isTyping)
        TextInput::Get().strokes.push_back({.key = change.key,
                                            .shift = isPhysicallyDown[IndexOf(Key::Shift)],
                                            .control = isPhysicallyDown[IndexOf(Key::Control)]});
    if (!wasDown && !change.isRepeat && (!isTyping || change.key == Key::Escape))
        Change(state, true);
}

void Input::Take(const raw::PointerMove& move)
{
    device.position = move.position;
    device.isPresent = true;
}

void Input::Take(const raw::PointerLeave&)
{
    device.isPresent = false;
}

void Input::Take(const raw::ButtonChange& change)
{
    device.isPresent |= change.isDown;
    // Only a real change ends the frame; a release of a button that was not held does not.
    isFrameFull |= Change(device.buttons[IndexOf(change.button)], change.isDown);
}

void Input::Take(const raw::Wheel& wheel)
{
    device.wheel += wheel.notches;
}

void Input::Take(const raw::TouchChange& change)
{
    const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
    if (touch != touches.end()) {
        touch->position = change.position;
        touch->phase = change.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
        // A plain assignment loses nothing, since no event is taken once the frame is full.
        isFrameFull = change.phase == TouchPhase::Ended;
    } else if (change.phase == TouchPhase::Began) {
        // Only a finger that lands while no other is down moves the pointer. When it lifts, the
        // remaining fingers do not take over.
        if (touches.empty())
            pointerFinger = change.fingerId;
        touches.push_back({change.fingerId, change.position, TouchPhase::Began});
        isFrameFull = true;
    }

    // The move comes first, so that the press or release happens at the finger's new position.
    if (pointerFinger == change.fingerId) {
        Take(raw::PointerMove{change.position});
        Take(raw::ButtonChange{PointerButton::Primary, change.phase != TouchPhase::Ended});
    }
}

void Input::Take(const raw::TypedText& typed)
{
    if (!TextInput::IsWanted())
        return;
    TextInput::Get().strokes.push_back({.text = typed.text});
    TextInput::Get().composition.clear();
}

void Input::Take(const raw::Composition& composition)
{
    if (TextInput::IsWanted())
        TextInput::Get().composition = composition.text;
}

void Input::Take(const raw::FocusLoss&)
{
    // Keys go through `Change` and so show `wentUp`, while the buttons below are simply cleared.
    for (PressState& key : keys)
        Change(key, false);
    isPhysicallyDown = {};
    device.buttons = {};
    device.isPresent = false;
    touches.clear();
    pointerFinger.reset();
    TextInput::Get().composition.clear();
    // Later events wait, so that a new press cannot merge with this release.
    isFrameFull = true;
}

} // namespace ringpath::engine

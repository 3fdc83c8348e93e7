#pragma once

#include "engine/core/Event.h"

#include <array>
#include <vector>

namespace ringpath::engine {

/// Where the engine's systems work within a frame, in order.
enum class Phase {
    /// Before everything but the clocks: the frame's keys and pointer state are settled here.
    Begin,
    /// After each round of `OnFixedUpdate`.
    Physics,
    /// Pointer events go out, before `OnUpdate`.
    Input,
    /// After `OnUpdate` and the coroutines.
    Tweens,
    /// Before `OnLateUpdate`.
    Animation,
    /// After `OnLateUpdate` and the frame's destructions.
    Layout,
    Audio,
    /// Before `OnEndOfFrame`.
    Draw,
};

/// The order of a frame. Nothing that it calls can stop it.
class FrameLoop {
public:
    static Event<>& On(Phase phase);
    /// Runs the action at the start of the next frame.
    static void Post(Action action);

private:
    friend class Engine;

    void Step(float seconds);
    void Run(Phase phase) { On(phase).RaiseGuarded(); }
    void RunPosted();

    std::array<Event<>, static_cast<std::size_t>(Phase::Draw) + 1> phases;
    std::vector<Action> posted;
    bool isInFrame = false;
};

} // namespace ringpath::engine

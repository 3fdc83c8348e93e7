#pragma once

#include "engine/async/Task.h"

#include <functional>
#include <optional>

namespace ringpath::engine {

/// A task that has not begun: its body runs when `Start` is called, and only then. Copies share it, so a task
/// started through one copy is started for all.
class PendingTask {
public:
    /// The body may be a capturing lambda: its closure lives until the task ends.
    explicit PendingTask(std::function<Task()> body) : state(std::make_shared<State>(std::move(body))) {}

    bool IsStarted() const { return state->started.has_value(); }

    /// Runs the body up to its first wait. Starting it twice is an `Error`.
    Task Start() const
    {
        Require(!IsStarted(), "a pending task was started twice");
        Require(static_cast<bool>(state->body), "a pending task has no body");
        state->started = RunTask(std::exchange(state->body, nullptr));
        return *state->started;
    }

private:
    struct State {
        std::function<Task()> body;
        std::optional<Task> started;
    };

    std::shared_ptr<State> state;
};

} // namespace ringpath::engine

#pragma once

#include "engine/core/Callback.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

namespace ringpath::engine {

class Component;
class Wait;

/// Thrown at whoever awaits a task that was cancelled. Left uncaught, it silently cancels the awaiter too.
class Cancelled : public Error {
public:
    Cancelled() : Error("cancelled") {}
};

/// The running state behind a `Task` or a `Routine`, or behind a `CompletionSource`, which has no frame to run.
class Coroutine : public std::enable_shared_from_this<Coroutine> {
public:
    enum class Status { Running, Succeeded, Failed, Cancelled };

    Coroutine() = default;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    /// Logs an error that nobody asked for.
    ~Coroutine();

    Status GetStatus() const { return status; }
    bool IsDone() const { return status != Status::Running; }
    /// Taking the error makes it the caller's to report.
    std::exception_ptr TakeError();
    /// Throws what a finished coroutine ended with, if anything.
    void Rethrow();

    void SetFrame(std::coroutine_handle<> newFrame) { frame = newFrame; }
    /// The object whose method this is. A component is pinned; any other object's end cancels the coroutine.
    void SetSelf(const Object& object);
    void KeepAlive(std::shared_ptr<const void> object) { keptAlive = std::move(object); }
    void SetHost(Ref<Component> component) { host = component; }
    void KeepAcrossScenes() { isKept = true; }
    void SetError(std::exception_ptr newError) { error = std::move(newError); }

    /// Runs the frame up to its first wait.
    void Start();
    void Await(Wait& newWait);
    void Await(std::shared_ptr<Coroutine> other);
    /// Ends with the error that was set, or with success, and resumes the awaiters.
    void Finish();
    /// Ends it, and what only it awaits. Called from inside, it takes effect at the next wait.
    void Cancel();

private:
    friend class CoroutineRunner;

    void Resume();
    void End(Status outcome);
    bool IsSelfGone() const { return self.WasSet() && !self.Readable(); }
    bool OutlivesScene() const;

    std::coroutine_handle<> frame;
    Status status = Status::Running;
    std::exception_ptr error;
    std::string errorContext;
    bool isErrorTaken = false;
    bool isExecuting = false;
    bool isCancelRequested = false;
    bool isKept = false;

    Handle self;
    PinCount pin;
    std::shared_ptr<const void> keptAlive;
    Ref<Component> host;

    Wait* wait = nullptr;
    std::shared_ptr<Coroutine> awaited;
    /// Each holds this one as its `awaited`, and leaves the list when it ends.
    std::vector<Coroutine*> awaiters;
};

} // namespace ringpath::engine

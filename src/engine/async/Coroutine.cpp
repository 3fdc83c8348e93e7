/*
 * Drives a coroutine's frame from its first step to its end. `Start` and later `Resume` run it
 * from wait to wait, and `Finish` and `Cancel` both lead to `End`, which destroys the frame and
 * resumes the awaiters. The status leaves `Running` only once, so later calls to end it do
 * nothing.
 */
#include "engine/async/Coroutine.h"

#include "engine/async/CoroutineRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"

namespace ringpath::engine {
namespace {

// An exception pointer does not reveal its type, so it is thrown again to find out.
bool IsCancellation(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

Coroutine::~Coroutine()
{
    if (status == Status::Failed && !isErrorTaken)
        Log::Exception(errorContext, error);
}

std::exception_ptr Coroutine::TakeError()
{
    // Marks the error as taken, which keeps the destructor from logging it.
    isErrorTaken = isErrorTaken || status == Status::Failed;
    return status == Status::Failed ? error : nullptr;
}

void Coroutine::Rethrow()
{
    if (status == Status::Cancelled)
        throw Cancelled();
    if (const std::exception_ptr taken = TakeError())
        std::rethrow_exception(taken);
}

void Coroutine::SetSelf(const Object& object)
{
    self = object.GetHandle();
    pin = PinCount(self);
}

void Coroutine::Start()
{
    if (IsDone())
        return;
    // Adopted before it runs, because the first `Resume` may already end it, and `End` releases it
    // from the runner.
    Store::Get<CoroutineRunner>().Adopt(shared_from_this());
    Resume();
}

void Coroutine::Await(Wait& newWait)
{
    wait = &newWait;
    Store::Get<CoroutineRunner>().Watch(shared_from_this());
}

void Coroutine::Await(std::shared_ptr<Coroutine> other)
{
    awaited = std::move(other);
    awaited->awaiters.push_back(this);
}

void Coroutine::Resume()
{
    if (IsSelfGone())
        return Cancel();

    // Holds this object while its frame runs, since the last outside reference may go in the
    // meantime.
    const auto keep = shared_from_this();
    // Cleared before the frame runs, because its next wait sets one of them anew.
    wait = nullptr;
    awaited = nullptr;
    isExecuting = true;
    frame.resume();
    isExecuting = false;

    if (frame.done())
        Finish();
    else if (isCancelRequested)
        Cancel();
}

void Coroutine::Finish()
{
    if (IsDone())
        return;
    if (!error)
        return End(Status::Succeeded);
    // The name is noted now, as the object may be gone when the destructor logs the error.
    if (const Object* culprit = self.WasSet() ? self.Readable() : host.GetHandle().Readable())
        errorContext = culprit->DebugName();
    End(IsCancellation(error) ? Status::Cancelled : Status::Failed);
}

void Coroutine::Cancel()
{
    if (IsDone())
        return;
    // A frame cannot be destroyed while it executes, so `Resume` acts on the request once it
    // suspends. If the frame runs to its end first, that outcome stands.
    if (isExecuting) {
        isCancelRequested = true;
        return;
    }

    const auto keep = shared_from_this();
    // Leaves the awaited coroutine's list, which holds bare pointers, and cancels that coroutine
    // if nobody else awaits it. One that two await goes on when one of them is cancelled.
    if (const auto other = std::exchange(awaited, nullptr)) {
        std::erase(other->awaiters, this);
        if (other->frame && other->awaiters.empty() && !other->isKept)
            other->Cancel();
    }
    End(Status::Cancelled);
}

void Coroutine::End(Status outcome)
{
    if (IsDone())
        return;
    const auto keep = shared_from_this();
    // Set before the frame is destroyed, since destructors of its locals may call back in and must
    // find it done.
    status = outcome;
    wait = nullptr;
    if (frame) {
        std::exchange(frame, nullptr).destroy();
        if (auto* runner = Store::Find<CoroutineRunner>())
            runner->Release(*this);
    }
    pin = {};
    keptAlive = nullptr;

    // One at a time, since resuming an awaiter may cancel the next.
    while (!awaiters.empty()) {
        Coroutine* awaiter = awaiters.front();
        // Removed before it is resumed, as the list may change during that call.
        awaiters.erase(awaiters.begin());
        awaiter->Resume();
    }
}

bool Coroutine::OutlivesScene() const
{
    const auto* component = host.WasSet() ? host.Get() : dynamic_cast<const Component*>(self.Living());
    return isKept || (component && component->GetNode()->IsKeptAcrossScenes());
}

} // namespace ringpath::engine

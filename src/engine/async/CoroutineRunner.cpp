/*
 * A running coroutine that waits sits in one of two lists, one polled mid-frame and one at the end
 * of a frame. Each pass empties its list, polls every wait in it, and then cancels the coroutine,
 * resumes it or puts it back. Cancelling starts from the list of all that run and goes through
 * each coroutine's own `Cancel`.
 */
#include "engine/async/CoroutineRunner.h"

#include "engine/async/Wait.h"
#include "engine/scene/Component.h"

namespace ringpath::engine {

void CoroutineRunner::Release(const Coroutine& coroutine)
{
    // The youngest are the likeliest to end.
    const auto entry =
        std::find_if(running.rbegin(), running.rend(), [&](auto& each) { return each.get() == &coroutine; });
    // For [A, B, C] and a match on B, `std::next(entry)` refers to A and its `base()` is the
    // forward iterator at B, which is the one to erase.
    if (entry != running.rend())
        running.erase(std::next(entry).base());
}

void CoroutineRunner::Watch(std::shared_ptr<Coroutine> coroutine)
{
    (coroutine->wait->IsAtEndOfFrame() ? endOfFrame : midFrame).push_back(std::move(coroutine));
}

void CoroutineRunner::Resume(List& waiting)
{
    // Taken out first, so that a `Watch` during the pass appends to `waiting` and not to the list
    // being walked. A wait that begins now is first polled here in the next pass.
    polling.assign(std::move_iterator(waiting.begin()), std::move_iterator(waiting.end()));
    waiting.clear();
    for (std::shared_ptr<Coroutine>& coroutine : polling) {
        if (coroutine->IsSelfGone())
            coroutine->Cancel();
        if (!coroutine->wait)
            continue;

        // A condition is the coroutine's own code, and lives in its frame.
        coroutine->isExecuting = true;
        const bool isOver = coroutine->wait->Poll();
        coroutine->isExecuting = false;

        // A cancel requested during the poll is carried out only now, when the condition's code is
        // off the stack, and it wins over a wait that has ended.
        if (coroutine->isCancelRequested)
            coroutine->Cancel();
        else if (isOver)
            coroutine->Resume();
        else
            waiting.push_back(std::move(coroutine));
    }
    polling.clear();
}

template <class Predicate>
void CoroutineRunner::CancelWhere(Predicate matches)
{
    // `Release` erases from `running`, which would break a loop that cancels as it goes. The
    // copied pointers also keep each coroutine alive until its turn.
    List doomed;
    for (const auto& coroutine : running)
        if (matches(*coroutine))
            doomed.push_back(coroutine);
    for (const auto& coroutine : doomed)
        coroutine->Cancel();
}

void CoroutineRunner::CancelHostedBy(const Component& host)
{
    CancelWhere([&](const Coroutine& each) { return each.host == &host; });
}

void CoroutineRunner::CancelThoseOfTheScene()
{
    // Whatever is awaited shares the fate of its awaiter.
    CancelWhere([](const Coroutine& each) { return each.awaiters.empty() && !each.OutlivesScene(); });
}

void CoroutineRunner::CancelAll()
{
    for (const auto& coroutine : running)
        coroutine->isKept = false;
    CancelWhere([](const Coroutine& each) { return each.awaiters.empty(); });
    // Only those that await each other in a circle are left.
    CancelWhere([](const Coroutine&) { return true; });
}

} // namespace ringpath::engine

/*
 * Runs timed callbacks from one shared component, made when it is first asked for. AddUA stamps an
 * entry with the current time and appends it to the list, and the other ways of adding go through
 * it. Each late update walks the list, takes out the entries whose end has passed and hands each
 * one to Step, which decides from the time which callbacks are due.
 */
#include "BGizmos.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace ringpath::game {
namespace {

struct BGizmosSingleton {
    Ref<BGizmos> instance;
};

} // namespace

RINGPATH_REGISTER(BGizmos)

Ref<BGizmos> BGizmos::singleton()
{
    Ref<BGizmos>& instance = Store::Get<BGizmosSingleton>().instance;
    if (!instance)
        instance = Node::Create("BGizmos")->Add<BGizmos>();
    return instance;
}

std::shared_ptr<OnDrawGizmosAction> BGizmos::AddUA(float delay, float timeLength, Progress action, Action endCallback,
                                                   Action firstCall)
{
    auto entry = std::make_shared<OnDrawGizmosAction>();
    entry->startTime = Time::Now();
    entry->delay = delay;
    entry->timeLength = timeLength;
    entry->action = std::move(action);
    entry->firstCall = std::move(firstCall);
    entry->endCallback = std::move(endCallback);
    animDArray.push_back(entry);
    return entry;
}

std::shared_ptr<OnDrawGizmosAction> BGizmos::AddInvoke(float delay, int count, float interval, Action action,
                                                       Action endCallback, Action firstCall)
{
    // The tenth taken off stops an extra call at the end. Three calls at an interval of 1 last 2.9
    // seconds: they fall due just after 0, 1 and 2 seconds, and 2.9 never exceeds 3.
    const float calls = static_cast<float>(count) - 0.1f;
    auto made = std::make_shared<int>(0);
    // The action keeps its own owner, so the counting around it needs none.
    return AddUA(delay, calls * interval, Progress::Unowned([calls, made, action](float progress) {
                     if (calls * progress > static_cast<float>(*made)) {
                         ++*made;
                         action();
                     }
                 }),
                 std::move(endCallback), std::move(firstCall));
}

void BGizmos::OnLateUpdate()
{
    const float now = Time::Now();
    for (std::size_t i = 0; i < animDArray.size();) {
        // The copy keeps the entry alive after its removal below, and while callbacks add to the
        // list.
        const std::shared_ptr<OnDrawGizmosAction> entry = animDArray[i];
        if (!entry) {
            animDArray.erase(animDArray.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool isOver = now > entry->endTime();
        // Removed before its callbacks run, so an ending that throws is not repeated next frame.
        // The index stays, as the next entry moves into this place.
        if (isOver)
            animDArray.erase(animDArray.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
        try {
            Step(*entry, now, isOver);
        } catch (...) {
            Log::Exception("[BGizmos]", std::current_exception());
        }
    }
}

void BGizmos::Step(OnDrawGizmosAction& entry, float now, bool isOver)
{
    // An entry that is over passes even if no frame fell within its span, so it still gets its
    // first call, a progress of 1 and its end.
    if (!isOver && now <= entry.activeTime())
        return;
    if (!std::exchange(entry.hasCalledFirst, true))
        entry.firstCall();
    if (isOver) {
        entry.action(1);
        entry.endCallback();
        return;
    }
    entry.action(std::clamp((now - entry.activeTime()) / entry.timeLength, 0.0f, 1.0f));
}

} // namespace ringpath::game

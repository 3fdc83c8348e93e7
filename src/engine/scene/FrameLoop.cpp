/*
 * Runs one frame as a fixed sequence of world ticks, coroutines and phase events, on the thread of
 * whoever calls Step. Systems join by subscribing to a phase, and single actions by Post.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/async/CoroutineRunner.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace ringpath::engine {

Event<>& FrameLoop::On(Phase phase)
{
    return Store::Get<FrameLoop>().phases[static_cast<std::size_t>(phase)];
}

void FrameLoop::Post(Action action)
{
    Store::Get<FrameLoop>().posted.push_back(std::move(action));
}

void FrameLoop::RunPosted()
{
    // The list is emptied before it runs, so an action posted by another waits for the next frame
    // instead of disturbing this loop.
    for (const Action& action : std::exchange(posted, {}))
        Guarded(action.GetOwner(), action);
}

void FrameLoop::Step(float seconds)
{
    Require(!std::exchange(isInFrame, true), "a frame cannot be run inside another");
    World& world = World::Get();
    auto& coroutines = Store::Get<CoroutineRunner>();

    Time::BeginFrame(seconds);
    WallClock::Advance(static_cast<double>(Time::UnscaledDelta()));
    Run(Phase::Begin);
    MainThreadQueue::Get()->Drain();
    RunPosted();
    Store::Get<Scenes>().Advance();

    world.StartNewcomers();
    // May run no round or several, depending on the time that has built up.
    while (Time::TakeFixedStep()) {
        world.CallAll(Tick::FixedUpdate);
        Run(Phase::Physics);
    }
    Run(Phase::Input);

    world.StartNewcomers();
    world.CallAll(Tick::Update);
    coroutines.ResumeDue();
    Run(Phase::Tweens);
    Run(Phase::Animation);

    // Repeated before each group of ticks, since earlier steps may have added components that
    // still need their OnStart.
    world.StartNewcomers();
    world.CallAll(Tick::LateUpdate);
    world.DestroyDue();

    Run(Phase::Layout);
    Run(Phase::Audio);
    Run(Phase::Draw);

    world.CallAll(Tick::EndOfFrame);
    coroutines.ResumeAtEndOfFrame();
    world.DestroyDue();
    world.FreeUnpinned();
    Time::EndFrame();
    isInFrame = false;
}

} // namespace ringpath::engine

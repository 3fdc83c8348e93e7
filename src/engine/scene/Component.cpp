/*
 * Boils the enabled flag, the node's activity and the component's stage of life down to one active
 * state, and calls OnEnable or OnDisable only when that state changes. Routines are hosted by the
 * component and cancelled when its node goes inactive or it is dying, but not when it alone is
 * disabled. Destruction is left to World.
 */
#include "engine/scene/Component.h"

#include "engine/async/CoroutineRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Component)

std::size_t Component::NextKindIndex()
{
    static std::size_t count = 0;
    return count++;
}

std::string Component::DebugName() const
{
    return node ? fmt::format("{} on {}", Object::DebugName(), node->Path()) : Object::DebugName();
}

const Object* Component::PinnedAlong() const
{
    return node;
}

void Component::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    RefreshActivity();
}

void Component::DestroyComponent()
{
    World::Get().DestroyAfter(*this, 0);
}

void Component::DestroyComponentNow()
{
    World::Get().DestroyNow(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (isDying)
        return {};
    if (!node->IsActive()) {
        Log::Warning("{} cannot start a routine while its node is switched off", DebugName());
        return {};
    }
    hostsRoutines = true;
    return RoutineHandle(routine.Start(this));
}

void Component::StopAllRoutines()
{
    // The flag spares components without routines the search in the runner.
    if (std::exchange(hostsRoutines, false))
        Store::Get<CoroutineRunner>().CancelHostedBy(*this);
}

void Component::CallGuarded(Call call)
{
    Guarded(this, [&] { (this->*call)(); });
}

void Component::RefreshActivity()
{
    if (!isCreated)
        return;
    if (isDying || !node->IsActive())
        StopAllRoutines();

    const bool shouldBeActive = isEnabled && !isBeingCreated && !isDying && node->IsActive();
    if (shouldBeActive == isActive)
        return;
    // Set before the call, so that a SetEnabled inside OnEnable or OnDisable compares against the
    // new state.
    isActive = shouldBeActive;
    World::Get().RefreshTicks(*this);
    CallGuarded(isActive ? &Component::OnEnable : &Component::OnDisable);
}

} // namespace ringpath::engine

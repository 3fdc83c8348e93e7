#pragma once

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"

namespace ringpath::framework {

/// A shared host on which any code can run a routine without a component of its own. It belongs to its scene, and
/// the routines on it end with it; the next use makes a new one.
class StartCoroutineSimple : public Component {
public:
    /// Made on first use and after the last was destroyed. One placed in a scene becomes the shared host.
    static Ref<StartCoroutineSimple> singleton();
    static RoutineHandle Run(Routine routine);

    /// Runs the routine on this host.
    RoutineHandle RunHere(Routine routine) { return StartRoutine(std::move(routine)); }

private:
    void OnCreate() override;

    RINGPATH_FIELDS(StartCoroutineSimple, Component)
};

} // namespace ringpath::framework

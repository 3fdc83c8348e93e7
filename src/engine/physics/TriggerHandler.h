#pragma once

#include "engine/core/Ref.h"

namespace ringpath::engine {

class Collider;
class Collider2D;

/// An active component that implements this hears, on each physics step, of the colliders that touch one on its own
/// node. Either of the two must be a trigger, and their layers must collide.
template <class Kind>
class TriggerHandlerOf {
public:
    virtual void OnTriggerEnter(Ref<Kind> /*other*/) {}
    /// On every later step for which they still touch.
    virtual void OnTriggerStay(Ref<Kind> /*other*/) {}
    /// Also after either was switched off or destroyed, so `other` may be gone.
    virtual void OnTriggerExit(Ref<Kind> /*other*/) {}

protected:
    ~TriggerHandlerOf() = default;
};

using TriggerHandler = TriggerHandlerOf<Collider>;
using TriggerHandler2D = TriggerHandlerOf<Collider2D>;

} // namespace ringpath::engine

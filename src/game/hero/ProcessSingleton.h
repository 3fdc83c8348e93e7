#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"

namespace ringpath::game {

/// The one live instance of a component kind for the whole process, kept in the engine's store so that each launch
/// starts without one. A second instance that is created while one lives destroys its own node.
template <class T>
class ProcessSingleton {
public:
    /// None while none lives.
    static T* Get()
    {
        const Slot* slot = Store::Find<Slot>();
        return slot && slot->live ? slot->live.Get() : nullptr;
    }

    /// False, with the newcomer's node destroyed, when another instance lives.
    static bool Claim(T* self)
    {
        Slot& slot = Store::Get<Slot>();
        if (slot.live && slot.live != self) {
            self->GetNode()->Destroy();
            return false;
        }
        slot.live = self;
        return true;
    }

    /// Empties the slot if it names `self`, and says whether it did.
    static bool Release(const T* self)
    {
        Slot* slot = Store::Find<Slot>();
        if (!slot || slot->live != self)
            return false;
        slot->live = nullptr;
        return true;
    }

private:
    struct Slot {
        Ref<T> live;
    };
};

} // namespace ringpath::game

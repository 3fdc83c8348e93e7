#pragma once

#include "framework/component/QorBehaviour.h"
#include "game/combat/buffs/BuffID.h"

namespace ringpath::game {

class Body;

/// The base of the buffs a body holds, one of each kind.
/// TODO(#8): the buffs themselves; until then a buff does nothing when it starts, refreshes or ends.
class Buff : public framework::QorBehaviour {
public:
    virtual void OnAdd() {}
    /// Takes the giver, level, duration and damage of every add, the first included.
    virtual void ReFlush(Ref<Body>, int, float, float) {}
    virtual void OnRemove() {}
    void DestroySelf();

    bool showUI = true;
    int maxLevel = 1;

private:
    RINGPATH_FIELDS(Buff, QorBehaviour)
};

/// Makes the buffs of each kind from their templates.
class BuffEx {
public:
    /// Null when there is no template of that kind.
    /// TODO(#8): the buff templates; until then there is none.
    static Ref<Buff> CreateBuff(Ref<Body>, BuffID, float, float) { return nullptr; }
};

} // namespace ringpath::game

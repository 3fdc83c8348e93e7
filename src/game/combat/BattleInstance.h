#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ordered.h"
#include "engine/core/Ref.h"

#include <vector>

namespace ringpath::game {

class BattleController;
class Body;

/// One battle: the fighting bodies by camp, in the order they joined. A kind of battle overrides what happens when a
/// body joins or leaves and what runs each frame. Its controller owns it; others keep a `Ref`, which is false once the
/// battle is over. The battle pins its bodies: one destroyed during the battle stays listed and readable, and counts as
/// dead, until the battle ends.
class BattleInstance : public Object {
public:
    explicit BattleInstance(Ref<BattleController> battleCtrl) : battleCtrl(battleCtrl) {}
    ~BattleInstance() override = default;

    virtual void OnCreate() {}
    virtual void Update() {}
    /// Joins the camp's list, takes the battle scale's size 1 and shows the health bar.
    virtual void OnAdd(Ref<Body> body);
    virtual void OnRemove(Ref<Body> body);
    /// Every body leaves, each camp's list emptied from its front; destroyed bodies are dropped.
    virtual void EndBattle(Ref<BattleController> ctrl);
    /// Living bodies of the other camps (all when `includeDeath`, the fallen still readable), camps in the order they
    /// joined.
    virtual std::vector<Pin<Body>> GetAllEnemy(int camp, bool includeDeath) const;
    /// The same over the camp itself; the asker is among its friends.
    virtual std::vector<Pin<Body>> GetAllFriend(int camp, bool includeDeath) const;

    Ref<BattleController> battleCtrl;
    OrderedMap<int, std::vector<Pin<Body>>> bodies;
};

/// Plain handles to the same bodies, for keeping past the call: a kept handle must not hold a fallen body readable.
std::vector<Ref<Body>> Weak(const std::vector<Pin<Body>>& bodies);

} // namespace ringpath::game

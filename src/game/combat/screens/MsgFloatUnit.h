#pragma once

#include "engine/tween/Curve.h"
#include "framework/component/QorBehaviour.h"
#include "game/combat/screens/MsgFloatCanvas.h"

namespace ringpath::engine {
class Group;
class Image;
} // namespace ringpath::engine

namespace ringpath::game {

/// One floating text: it pops in, runs its animation on game time and is handed back to the overlay's pool.
class MsgFloatUnit : public framework::QorBehaviour {
public:
    /// `index` is its place among the body's texts, which lifts it a little.
    Ref<MsgFloatUnit> Init(const MsgFloat& msgFloat, Ref<MsgFloatCanvas> parent, int index);
    void DoAnimBigger();
    void DoAnimUpFloat();
    void DoAnimJump();
    void DoAnimPopPop();

    Ref<Image> icon;
    Ref<Label> msg;
    Ref<Group> group;
    Ref<Node> root;
    Ref<Image> trueDamageImage;
    /// Eases the jump when it has keys.
    Curve jumpYCurve;

    MsgFloat msgFloat;
    Vector3 startLocalPos{0};
    Ref<MsgFloatCanvas> parent;

private:
    void Remove();

    RINGPATH_FIELDS(MsgFloatUnit, framework::QorBehaviour, icon, msg, group, root, trueDamageImage, jumpYCurve)
};

} // namespace ringpath::game

/*
 * Keeps a floating text inert: `Init` stores none of its arguments and returns the unit itself for
 * chaining, and the animations and `Remove` do nothing.
 */
#include "game/combat/screens/MsgFloatUnit.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace ringpath::game {

RINGPATH_REGISTER(MsgFloatUnit)

Ref<MsgFloatUnit> MsgFloatUnit::Init(const MsgFloat&, Ref<MsgFloatCanvas>, int)
{
    return this;
}
void MsgFloatUnit::DoAnimBigger() {}
void MsgFloatUnit::DoAnimUpFloat() {}
void MsgFloatUnit::DoAnimJump() {}
void MsgFloatUnit::DoAnimPopPop() {}
void MsgFloatUnit::Remove() {}

} // namespace ringpath::game

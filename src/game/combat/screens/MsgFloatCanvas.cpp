/*
 * Takes each request for a floating text and shows nothing: the show, add and remove calls return
 * without effect, and the queries give fixed neutral answers. `singleton` gives null, so callers
 * must test it before use.
 */
#include "game/combat/screens/MsgFloatCanvas.h"

#include "engine/render/Sprite.h"
#include "game/combat/screens/MsgFloatUnit.h"

namespace ringpath::game {

RINGPATH_REGISTER(MsgFloatCanvas)

bool MsgFloat::operator==(const MsgFloat&) const
{
    // Two requests never compare equal, not even one with itself, so a search by value finds no
    // match.
    return false;
}
MsgFloatCanvas* MsgFloatCanvas::singleton()
{
    return nullptr;
}
void MsgFloatCanvas::ShowDamage(Ref<Body>, float, bool, std::optional<Vector3>) {}
void MsgFloatCanvas::ShowDotDamage(Ref<Body>, float, BuffID, std::optional<Vector3>) {}
void MsgFloatCanvas::ShowHeal(Ref<Body>, float, std::optional<Vector3>) {}
void MsgFloatCanvas::ShowText(Ref<Body>, const std::string&, Color, float, float, MsgAnimType) {}
void MsgFloatCanvas::AddMsgFloat(Ref<Body>, MsgFloat) {}
void MsgFloatCanvas::AddMsgFloat(MsgFloat) {}
void MsgFloatCanvas::RemoveMsgFloat(Ref<MsgFloatUnit>) {}
float MsgFloatCanvas::GetScale(float)
{
    return 1;
}
std::optional<Label::Gradient> MsgFloatCanvas::GetColorGradient(bool, game::真实伤害类型) const
{
    return {};
}
const std::vector<MsgFloat>* MsgFloatCanvas::RequestsOf(Ref<Body>) const
{
    // Null rather than an empty list, so callers must test it before they iterate.
    return nullptr;
}
void MsgFloatCanvas::OnCreate() {}
void MsgFloatCanvas::OnDestroy() {}
Vector3 MsgFloatCanvas::NumberPosition(Ref<Body>, std::optional<Vector3>) const
{
    return Vector3(0);
}
void MsgFloatCanvas::Forget(Ref<Body>) {}
framework::SelfGrowthPrefab<MsgFloatUnit>& MsgFloatCanvas::Units()
{
    return *units;
}

} // namespace ringpath::game

#include "game/combat/screens/MsgFloatCanvas.h"

namespace ringpath::game {

// TODO(#8): the texts themselves.
void MsgFloatCanvas::ShowDamage(Ref<Body>, float, bool, std::optional<Vector3>) {}
void MsgFloatCanvas::ShowDotDamage(Ref<Body>, float, BuffID, std::optional<Vector3>) {}
void MsgFloatCanvas::ShowHeal(Ref<Body>, float, std::optional<Vector3>) {}
void MsgFloatCanvas::ShowText(Ref<Body>, const std::string&, Color, float, float, MsgAnimType) {}

} // namespace ringpath::game

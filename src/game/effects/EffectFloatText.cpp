/*
 * Hands the text to the floating text canvas, and does nothing when there is no canvas or no body.
 */
#include "game/effects/EffectFloatText.h"

#include "game/combat/Body.h"
#include "game/combat/screens/MsgFloatCanvas.h"

namespace ringpath::game {

void ShowEffectText(Ref<Body> body, const std::string& text, Color color, float duration, float scale)
{
    if (MsgFloatCanvas* texts = MsgFloatCanvas::singleton(); texts && body)
        texts->ShowText(body, text, color, duration, scale, MsgAnimType::Bigger);
}

} // namespace ringpath::game

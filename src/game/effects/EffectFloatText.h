#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <string>

namespace ringpath::game {

class Body;

/// A word that rises over the body with the growing animation, as the effects announce themselves.
/// TODO(#14): belongs with the base's label helpers once it offers floating texts.
void ShowEffectText(Ref<Body> body, const std::string& text, Color color, float duration, float scale);

} // namespace ringpath::game

#pragma once

#include "game/presentation/screens/BaseCanvas.h"

namespace ringpath::game {

/// The dialogue screen, which also draws the tutorial's highlights and so takes input while a tutorial runs.
/// TODO(#13): the screen itself.
class DialogueCanvas : public BaseCanvas {};

} // namespace ringpath::game

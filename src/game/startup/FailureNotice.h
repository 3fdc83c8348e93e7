#pragma once

#include "game/presentation/screens/ConfirmCanvas.h"

namespace ringpath::game {

/// Tells the player what stopped the way into the game, over whatever the window shows, and offers only the ways on
/// that the caller names, so that no failure on the way in leaves a blank or frozen window.
class FailureNotice {
public:
    static void Show(ConfirmCanvasData notice);
};

} // namespace ringpath::game

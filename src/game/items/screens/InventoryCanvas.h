#pragma once

#include "game/presentation/screens/BaseCanvas.h"

namespace ringpath::game {

/// The inventory screen that every container view goes through; with nothing over it the player is back on the main
/// screen. TODO(#9): the screen itself.
class InventoryCanvas : public BaseCanvas {};

} // namespace ringpath::game

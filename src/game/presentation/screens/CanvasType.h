#pragma once

#include "engine/core/Enum.h"

#include <cstdint>

namespace ringpath::game {

/// How a screen stacks: popups pile up over what is there; of the full panels only the top one shows; a screen that
/// shows always is not tracked at all.
enum class CanvasType : std::int32_t { PopUpPanel = 0, FullPanel = 1, ShowAlways = 2 };
RINGPATH_ENUM(CanvasType, PopUpPanel, FullPanel, ShowAlways)

} // namespace ringpath::game

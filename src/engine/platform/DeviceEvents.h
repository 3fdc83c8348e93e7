#pragma once

#include "engine/platform/Viewport.h"

union SDL_Event;

namespace ringpath::engine {

/// Tells `Input` what an event of the mouse, a finger, the keyboard or the input method means. Other events are
/// ignored, and so is a press that begins on the bars beside the game.
void PostDeviceEvent(const SDL_Event& event, const Viewport& viewport);

} // namespace ringpath::engine

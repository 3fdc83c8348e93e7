#pragma once

#include "engine/render/DrawList.h"

namespace ringpath::engine {

/// Paints draw lists into pictures, with or without a window. Where no window has a context, the first picture opens
/// one that needs no display.
class Offscreen {
public:
    /// Throws `Error` when there is no graphics driver.
    static Picture Paint(const DrawList& list);
};

} // namespace ringpath::engine

#pragma once

#include "engine/core/Color.h"

namespace ringpath::engine {

/// The contrast at which a text of our sizes reads: 4.5 to 1.
inline constexpr float readableContrast = 4.5f;

/// How bright a colour looks, from 0 for black to 1 for white, as the eye weighs red, green and blue. Alpha is not
/// counted.
float RelativeLuminance(Color color);

/// From 1 for a colour on itself to 21 for black on white; the order does not count.
float ContrastRatio(Color x, Color y);

/// `over` with its alpha, on an opaque `under`.
Color Composite(Color over, Color under);

} // namespace ringpath::engine

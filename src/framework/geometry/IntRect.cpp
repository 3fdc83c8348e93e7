/*
 * Writes an integer rectangle as its position and size with a bar between them, and reads that
 * form back.
 */
#include "framework/geometry/IntRect.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace ringpath::framework {

std::string IntRect::ToString() const
{
    return position.ToString() + "|" + size.ToString();
}

IntRect IntRect::Parse(std::string_view source)
{
    const std::vector<std::string> parts = Text::Split(source, "|");
    // Parts after the second are ignored; fewer than two are a FormatError.
    if (parts.size() < 2)
        throw FormatError(fmt::format("\"{}\" is not a position and a size joined by a bar", source));
    return {IntVector2::Parse(parts[0]), IntVector2::Parse(parts[1])};
}

} // namespace ringpath::framework

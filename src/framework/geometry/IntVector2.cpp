/*
 * Converts a grid cell to and from text, and measures, steps and randomly draws cells. Reading
 * splits the source at commas and sends both parts through one checked reader, so every failure
 * quotes the whole source.
 */
#include "framework/geometry/IntVector2.h"

#include "engine/core/Error.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace ringpath::framework {
namespace {

int ReadPart(const std::vector<std::string>& parts, std::size_t index, std::string_view source)
{
    if (index >= parts.size())
        throw FormatError(fmt::format("\"{}\" has no part {} of a cell", source, index + 1));
    const std::optional<int> value = ParseInt(parts[index]);
    if (!value)
        throw FormatError(fmt::format("\"{}\" in \"{}\" is not a whole number", parts[index], source));
    return *value;
}

} // namespace

std::string IntVector2::ToString() const
{
    return fmt::format("{},{}", x, y);
}

IntVector2 IntVector2::Parse(std::string_view source)
{
    const std::vector<std::string> parts = Text::Split(source, ",");
    return {ReadPart(parts, 0, source), ReadPart(parts, 1, source)};
}

float IntVector2::magnitude() const
{
    return std::sqrt(static_cast<float>(WrappingAdd(WrappingMultiply(x, x), WrappingMultiply(y, y))));
}

// With a height of 3, (0, 1) goes to (0, 2) and then to (1, 0).
void IntVector2::Iterator(int, int height)
{
    y = WrappingAdd(y, 1);
    if (y >= height) {
        x = WrappingAdd(x, 1);
        y = 0;
    }
}

IntVector2 IntVector2::RandomRange(IntVector2 min, IntVector2 max)
{
    // x is drawn before y; swapping the draws would give other cells from the same random
    // sequence.
    const int first = Rng::Range(min.x, max.x);
    return {first, Rng::Range(min.y, max.y)};
}

} // namespace ringpath::framework

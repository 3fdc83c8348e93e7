/*
 * Writes bytes as hexadecimal text and narrows their count to the `int` that C libraries take.
 */
#include "engine/codec/Bytes.h"

#include "engine/core/Error.h"

#include <fmt/ranges.h>

#include <span>

namespace ringpath::engine {

std::string ToHex(ByteView bytes)
{
    // The format applies to each byte, so 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(std::span(Octets(bytes), bytes.size()), ""));
}

int CheckedSize(ByteView bytes)
{
    Require(bytes.size() <= 1 << 30, "too many bytes to encode or decode at once");
    return static_cast<int>(bytes.size());
}

} // namespace ringpath::engine

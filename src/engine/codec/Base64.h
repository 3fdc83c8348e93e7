#pragma once

#include "engine/codec/Bytes.h"

namespace ringpath::engine {

/// Bytes as text, in the standard alphabet of RFC 4648 with padding.
class Base64 {
public:
    /// One line, however long.
    static std::string Encode(ByteView bytes);
    /// Skips the blanks and line breaks that pasted text picks up. Any other stray character, and missing or misplaced
    /// padding, is a `FormatError`.
    static Bytes Decode(std::string_view text);
};

} // namespace ringpath::engine

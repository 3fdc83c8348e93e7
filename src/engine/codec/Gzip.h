#pragma once

#include "engine/codec/Bytes.h"

namespace ringpath::engine {

/// Compression in the gzip format of RFC 1952.
class Gzip {
public:
    static Bytes Compress(ByteView bytes);
    /// A stream that is damaged, cut short, followed by other bytes or larger than the limit is a `FormatError`.
    static Bytes Decompress(ByteView packed, std::size_t maxUnpackedSize);
};

} // namespace ringpath::engine

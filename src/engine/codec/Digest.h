#pragma once

#include "engine/codec/Bytes.h"

namespace ringpath::engine {

/// Message digests, as raw bytes; `ToHex` makes text of them.
class Digest {
public:
    static Bytes Md5(ByteView message);
    static Bytes Sha1(ByteView message);
    static Bytes Sha256(ByteView message);
};

} // namespace ringpath::engine

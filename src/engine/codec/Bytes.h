#pragma once

#include "engine/core/Namespace.h"

#include <string>
#include <string_view>

namespace ringpath::engine {

/// Any bytes. They are held as a string so that text passes through the codecs as it is.
using Bytes = std::string;
using ByteView = std::string_view;

/// Two lower-case digits for each byte.
std::string ToHex(ByteView bytes);

// The same memory as C libraries want it.
inline const unsigned char* Octets(ByteView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* WritableOctets(Bytes& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// The size as C libraries want it. Above a gigabyte it is an `Error`.
int CheckedSize(ByteView bytes);

} // namespace ringpath::engine

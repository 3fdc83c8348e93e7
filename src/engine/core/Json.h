#pragma once

#include "engine/core/ValueCodec.h"

namespace ringpath::engine {

enum class JsonStyle { Compact, Indented };

/// Throws `FormatError`. A number with a fraction keeps the digits that it was written with.
Data ParseJson(std::string_view text);
/// Entries keep their order. Bytes that are not UTF-8 become U+FFFD, so what is written can always be parsed.
std::string WriteJson(const Data& data, JsonStyle style = JsonStyle::Compact);

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact)
{
    return WriteJson(ToData(value), style);
}

/// See `FromData` for what is forgiven.
template <class T>
T FromJson(std::string_view text)
{
    return FromData<T>(ParseJson(text));
}

} // namespace ringpath::engine

#pragma once

#include "engine/scene/content/ContentReader.h"

namespace ringpath::engine {

/// The named colours, sizes and pictures of "Theme.yaml". Content writes one as `$color.text`.
class Theme {
public:
    /// Throws `FormatError` when there is no such token or it is no `T`.
    template <class T>
    static T Get(std::string_view token)
    {
        T value{};
        ContentReader reader;
        ValueCodec<T>::Read(value, Lookup(token), reader);
        return value;
    }

private:
    static Data Lookup(std::string_view token);
};

} // namespace ringpath::engine

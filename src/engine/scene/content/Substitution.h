#pragma once

#include "engine/core/Data.h"

namespace ringpath::engine {

/// Replaces names by the parameter, or else the theme token, that they name: `$name` as a whole value of any kind,
/// `${name}` inside a text. `$$` is a dollar sign.
Data Substitute(Data data, const Data& parameters);

} // namespace ringpath::engine

#pragma once

#include "engine/core/Data.h"

namespace ringpath::engine {

/// Every value remembers `fileName` and its line. Throws `FormatError`, also for a key that stands twice in one map.
Data ParseYaml(std::string_view text, std::string fileName);

} // namespace ringpath::engine

#pragma once

#include <string>
#include <typeinfo>

namespace ringpath::engine {

/// The name of a class as written in the code, without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace ringpath::engine

/*
 * Turns the compiler's encoded type name into a readable one and strips known scopes wherever they
 * occur, including inside template arguments. If demangling fails, the encoded name is used.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace ringpath::engine {

std::string TypeName(const std::type_info& type)
{
    // The demangler allocates with `malloc`, so `free` must release the buffer.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string name = full ? full.get() : type.name();
    for (std::string_view scope : {"(anonymous namespace)::", "ringpath::", "engine::", "framework::", "game::"})
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope))
            name.erase(at, scope.size());
    return name;
}

} // namespace ringpath::engine

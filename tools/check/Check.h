#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <array>
#include <map>

namespace ringpath::check {

/// One rule that the content must keep. It runs in a launch of its own, after the start-up hooks and without a scene.
/// Whatever it logs as an error, or throws, is a fault of the content.
using Check = void (*)();

/// The buildings that every new base has, which the building table has no first row for.
inline constexpr std::array FoundingBuildings{"传送门", "建筑台"};

/// By name. Filled before main() and constant after that.
inline std::map<std::string_view, Check>& Checks()
{
    static std::map<std::string_view, Check> checks;
    return checks;
}

/// Whether the checks that the content is still growing into report their faults as errors; else they warn.
// TODO(#17): strict always, once the content reaches everything and gives every item a use.
inline bool& Strict()
{
    static bool strict = false;
    return strict;
}

/// A fault of such a check: an error when strict, else a warning.
inline void GrowingFault(const std::string& text)
{
    if (Strict())
        Log::Error("{}", text);
    else
        Log::Warning("{}", text);
}

} // namespace ringpath::check

/// Begins a check, whose body follows. Each file in "checks/" holds those of one subject.
#define RINGPATH_CHECK(name)                                                                                           \
    static void name();                                                                                                \
    [[maybe_unused]] static const bool is##name##Registered =                                                          \
        ::ringpath::check::Checks().emplace(#name, &name).second;                                                      \
    static void name()

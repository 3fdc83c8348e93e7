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

} // namespace ringpath::check

/// Begins a check, whose body follows. Each file in "checks/" holds those of one subject.
#define RINGPATH_CHECK(name)                                                                                           \
    static void name();                                                                                                \
    [[maybe_unused]] static const bool is##name##Registered =                                                          \
        ::ringpath::check::Checks().emplace(#name, &name).second;                                                      \
    static void name()

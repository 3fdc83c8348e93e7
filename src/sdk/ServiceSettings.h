#pragma once

#include "engine/core/Namespace.h"

#include <string>
#include <string_view>

namespace ringpath::sdk {

/// Keys, addresses and switches of the outside services, from "services.yaml" in the content. Each one can be
/// overridden by an environment variable: "store.client_id" by RINGPATH_STORE_CLIENT_ID. Values are never logged.
class ServiceSettings {
public:
    /// The environment's value, else the file's, else the fallback.
    static std::string Text(std::string_view key, std::string_view fallback = {});
    /// As `Text`; a value that is not a whole number is a warning (naming only the key) and gives the fallback.
    static int Int(std::string_view key, int fallback);

    /// "store.client_id" → "RINGPATH_STORE_CLIENT_ID".
    static std::string VariableFor(std::string_view key);
};

} // namespace ringpath::sdk

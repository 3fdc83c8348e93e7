#pragma once

#include "engine/core/Ordered.h"
#include "engine/scene/Asset.h"

#include <string>

namespace ringpath::sdk {

/// The content file "services.yaml": the outside services' settings by their dotted names, as `ServiceSettings`
/// reads them.
class ServiceSettingsFile : public Asset {
public:
    OrderedMap<std::string, std::string> values;

    RINGPATH_FIELDS(ServiceSettingsFile, Asset, values)
};

} // namespace ringpath::sdk

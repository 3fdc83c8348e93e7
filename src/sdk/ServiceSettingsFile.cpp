// The service settings' content file is an asset of its own type.
#include "sdk/ServiceSettingsFile.h"

#include "engine/core/TypeInfo.h"

namespace ringpath::sdk {

RINGPATH_REGISTER(ServiceSettingsFile)

} // namespace ringpath::sdk

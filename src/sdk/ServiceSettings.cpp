/*
 * Looks a setting up in the environment first and in the loaded asset second, giving the caller's
 * fallback when neither has it. Whole numbers go through the same text lookup and are parsed
 * afterwards.
 */
#include "sdk/ServiceSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "sdk/ServiceSettingsFile.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace ringpath::sdk {
namespace {

std::optional<std::string> FromFile(std::string_view key)
{
    const Ref<ServiceSettingsFile> file = Resources::Load<ServiceSettingsFile>("services");
    if (!file)
        return std::nullopt;
    const auto value = file->values.find(std::string(key));
    return value != file->values.end() ? std::optional(value->second) : std::nullopt;
}

} // namespace

std::string ServiceSettings::VariableFor(std::string_view key)
{
    std::string name = "RINGPATH_" + engine::Text::ToUpper(key);
    std::ranges::replace(name, '.', '_');
    return name;
}

std::string ServiceSettings::Text(std::string_view key, std::string_view fallback)
{
    // A variable that is set but empty still counts: the file is not consulted and the result is
    // empty text.
    if (const char* variable = std::getenv(VariableFor(key).c_str()))
        return variable;
    return FromFile(key).value_or(std::string(fallback));
}

int ServiceSettings::Int(std::string_view key, int fallback)
{
    const std::string text = Text(key);
    // No fallback was passed above, so a missing setting arrives here as empty text and gets the
    // number's fallback without a warning.
    if (text.empty())
        return fallback;
    if (const std::optional<int> value = ParseInt(engine::Text::Trim(text)))
        return *value;
    Log::Warning("The service setting {} is not a whole number.", key);
    return fallback;
}

} // namespace ringpath::sdk

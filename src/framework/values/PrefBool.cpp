/*
 * Reads the store once, on construction; later readings come from memory.
 */
#include "framework/values/PrefBool.h"

#include "engine/storage/Preferences.h"

namespace ringpath::framework {

// `this->` matters: the parameter has already been moved from.
PrefBool::PrefBool(std::string onlyKey) : onlyKey(std::move(onlyKey)), value(Preferences::GetInt(this->onlyKey) != 0) {}

void PrefBool::SetValue(bool newValue)
{
    Preferences::SetInt(onlyKey, newValue ? 1 : 0);
    value = newValue;
    OnValueChange(value);
}

} // namespace ringpath::framework

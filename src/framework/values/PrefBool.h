#pragma once

#include "engine/core/Event.h"

#include <string>

namespace ringpath::framework {

/// A flag kept in the preference store under one key; a key never written reads false.
class PrefBool {
public:
    explicit PrefBool(std::string onlyKey);

    bool Value() const { return value; }
    /// Writes it, then reports it.
    void SetValue(bool newValue);

    Event<bool> OnValueChange;

private:
    std::string onlyKey;
    bool value;
};

} // namespace ringpath::framework

#pragma once

#include "engine/core/Namespace.h"

namespace ringpath::framework {

/// A whole number that is never held in memory as it is, but masked by a key of its own, so that a memory scanner
/// cannot find it by its value.
class SecureInt {
public:
    explicit SecureInt(int value = 0);

    int intValue() const { return masked ^ key; }
    void SetIntValue(int value) { masked = value ^ key; }

private:
    int key;
    int masked;
};

} // namespace ringpath::framework

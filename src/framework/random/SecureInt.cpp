/*
 * Masks the starting value with a freshly drawn key.
 */
#include "framework/random/SecureInt.h"

#include "engine/core/Random.h"

namespace ringpath::framework {

// `key` must stay declared before `masked`, whose initialiser reads it.
SecureInt::SecureInt(int value) : key(Random().Next()), masked(value ^ key) {}

} // namespace ringpath::framework

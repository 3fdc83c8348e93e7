/*
 * Registers the components that hold settings for bodies and forces.
 */
#include "engine/physics/Rigidbody.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Rigidbody)
RINGPATH_REGISTER(Rigidbody2D)
RINGPATH_REGISTER(ConstantForce)
RINGPATH_REGISTER(ConstantForce2D)

} // namespace ringpath::engine

/*
 * Registers the material type, with the sprite of its texture fully defined.
 */
#include "engine/render/world/Material.h"

#include "engine/render/Sprite.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Material)

} // namespace ringpath::engine

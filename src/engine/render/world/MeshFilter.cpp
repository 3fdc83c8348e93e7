/*
 * Registers the component that holds a node's mesh.
 */
#include "engine/render/world/MeshFilter.h"

#include "engine/render/world/Mesh.h"

namespace ringpath::engine {

RINGPATH_REGISTER(MeshFilter)

} // namespace ringpath::engine

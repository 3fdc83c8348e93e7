#pragma once

#include "engine/scene/Component.h"

namespace ringpath::engine {

class Mesh;

/// Holds the mesh that its node's `MeshRenderer` draws.
class MeshFilter : public Component {
public:
    OptionalRef<Mesh> mesh;

    RINGPATH_FIELDS(MeshFilter, Component, mesh)
};

} // namespace ringpath::engine

#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Asset.h"

namespace ringpath::engine {

class Sprite;

/// A surface that several renderers can share. Nothing in the world is lit.
class Material : public Asset {
public:
    /// For meshes and ribbons, which are plain white without one.
    OptionalRef<Sprite> texture;
    Color color = Color::white;
    /// Adds light to what lies behind, as sparks and glows do.
    bool additive = false;

    RINGPATH_FIELDS(Material, Asset, texture, color, additive)
};

} // namespace ringpath::engine

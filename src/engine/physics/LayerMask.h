#pragma once

#include "engine/scene/Node.h"

namespace ringpath::engine {

/// Layers are numbered from 0; only the first few have names.
constexpr int layerCount = 32;

/// A set of layers, in which bit n stands for layer n.
struct LayerMask {
    int bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : bits(bits) {}
    constexpr LayerMask(Layer layer) : bits(static_cast<int>(1u << (static_cast<unsigned>(layer) % layerCount))) {}

    static constexpr LayerMask All() { return ~0; }
    /// What a query meets unless it is told otherwise.
    static constexpr LayerMask Default() { return All().Without(Layer::IgnoreRays); }

    constexpr bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    constexpr LayerMask With(LayerMask more) const { return bits | more.bits; }
    constexpr LayerMask Without(LayerMask fewer) const { return bits & ~fewer.bits; }

    friend bool operator==(LayerMask, LayerMask) = default;
};

} // namespace ringpath::engine

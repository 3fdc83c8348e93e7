#pragma once

#include "engine/ui/Shadow.h"

namespace ringpath::engine {

/// A shadow towards all four corners. A label has a finer outline of its own.
class Outline final : public Shadow {
public:
    std::span<const Vector2> Directions() const override;

private:
    RINGPATH_FIELDS(Outline, Shadow)
};

} // namespace ringpath::engine

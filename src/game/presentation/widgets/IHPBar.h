#pragma once

#include "engine/core/Ref.h"

namespace ringpath::engine {
class Sprite;
}

namespace ringpath::game {

/// What the boss health bar reads of its target, every frame.
class IHPBar {
public:
    virtual ~IHPBar() = default;

    virtual float maxValue() const = 0;
    virtual float currentValue() const = 0;
    /// None for a target without a portrait.
    virtual Ref<Sprite> protraitSprite() const = 0;
    /// 1 for the large bar; anything else is the normal one.
    virtual int viewType() const = 0;
};

} // namespace ringpath::game

#pragma once

#include "framework/component/QorBehaviour.h"

namespace ringpath::engine {
class Sprite;
}

namespace ringpath::framework {

/// Spins its node about its own forward axis, `rotateSpeed` × 100 degrees a second of game time.
class SpriteRotate : public Component {
public:
    float rotateSpeed = 0;

private:
    void OnUpdate() override;

    RINGPATH_FIELDS(SpriteRotate, Component, rotateSpeed)
};

/// A named list of sprites, as data for whoever reads it.
class SpritePrefab : public QorBehaviour {
public:
    std::vector<Ref<Sprite>> sprites;
    std::vector<std::string> names;

    RINGPATH_FIELDS(SpritePrefab, QorBehaviour, sprites, names)
};

} // namespace ringpath::framework

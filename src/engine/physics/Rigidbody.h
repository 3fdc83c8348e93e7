#pragma once

#include "engine/scene/Component.h"

// These only hold settings for game code to read and write. The engine simulates no dynamics: nothing here moves a
// node.
namespace ringpath::engine {

/// How a body would answer to forces.
class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;
    Vector3 velocity;

    RINGPATH_FIELDS(Rigidbody, Component, mass, drag, velocity)
};

/// How a body in the x-y plane would answer to forces.
class Rigidbody2D : public Component {
public:
    bool simulated = true;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool freezeRotation = false;
    Vector2 velocity;

    RINGPATH_FIELDS(Rigidbody2D, Component, simulated, mass, drag, angularDrag, gravityScale, freezeRotation, velocity)
};

/// A steady push on its node's `Rigidbody`.
class ConstantForce : public Component {
public:
    Vector3 force;

    RINGPATH_FIELDS(ConstantForce, Component, force)
};

/// A steady push on its node's `Rigidbody2D`.
class ConstantForce2D : public Component {
public:
    Vector2 force;

    RINGPATH_FIELDS(ConstantForce2D, Component, force)
};

} // namespace ringpath::engine

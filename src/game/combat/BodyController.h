#pragma once

#include "engine/scene/Component.h"

namespace ringpath::game {

class Body;
class GameContext;
struct CreateBodyArgs;

/// Makes bodies from their templates for the `CreateBody` hook, each with its own copy of the template's stats,
/// under its own node. One lives in every scene that makes bodies.
class BodyController : public Component {
public:
    /// New bodies hang here.
    Ref<Node> bodiesParent() const { return GetNode(); }

    /// Null, with a warning, for a name that no template has.
    Ref<Body> CreateBody(GameContext& context, CreateBodyArgs args);

protected:
    /// Before the player controller, which asks it for the hero's body.
    int ExecutionOrder() const override { return -50; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    RINGPATH_FIELDS(BodyController, Component)
};

} // namespace ringpath::game

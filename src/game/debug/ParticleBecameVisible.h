#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace ringpath::engine {
class ParticleSystem;
}

namespace ringpath::game {

/// Spares the work of a particle effect that nobody sees: it is paused, with the systems below it, while the main
/// camera does not see it, and plays again when it comes into view.
class ParticleBecameVisible : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<ParticleSystem> ps;
    std::optional<bool> wasVisible;

    RINGPATH_FIELDS(ParticleBecameVisible, Component)
};

} // namespace ringpath::game

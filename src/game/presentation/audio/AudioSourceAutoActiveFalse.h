#pragma once

#include "engine/scene/Component.h"

namespace ringpath::engine {
class AudioSource;
}

namespace ringpath::game {

/// Switches its node off as soon as the node's audio source has fallen silent, so that a pooled source is active
/// only while it sounds.
class AudioSourceAutoActiveFalse : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<AudioSource> audioSource;

    RINGPATH_FIELDS(AudioSourceAutoActiveFalse, Component)
};

} // namespace ringpath::game

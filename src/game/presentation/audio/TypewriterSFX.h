#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string_view>

namespace ringpath::engine {
class AudioClip;
class AudioSource;
} // namespace ringpath::engine

namespace ringpath::game {

/// Plays a random key press for each character that a typewriter text reveals. Key presses overlap rather than cut
/// each other off. Made as the first loading screen starts, or at its first use before that, and kept across scenes.
class TypewriterSFX : public Component {
public:
    static constexpr int CLIP_COUNT = 32;
    static constexpr std::string_view CLIP_PATH = "SFX/Single Keys/keypress-";

    static Ref<TypewriterSFX> singleton();

    /// Loads and decodes the key presses, leaving an empty entry for a missing one, and makes the source.
    void Init();
    void PlayRandom();

    std::array<Ref<AudioClip>, CLIP_COUNT> clips;
    Ref<AudioSource> audioSource;

private:
    RINGPATH_FIELDS(TypewriterSFX, Component)
};

} // namespace ringpath::game

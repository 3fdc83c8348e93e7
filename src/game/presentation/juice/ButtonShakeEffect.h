#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace ringpath::engine {
class Button;
}

namespace ringpath::game {

/// A wiggle that repeats every few seconds, to draw the eye to an upgrade that can be afforded.
class ButtonShakeEffect {
public:
    static constexpr const char* ShakeTweenId = "ButtonShake";

    /// Wiggles an active button that can upgrade, from the start of a cycle; stops any other.
    static void UpdateShakeState(Ref<Button> button, bool canUpgrade);
    static void PlayShake(Ref<Button> button, float angle, float duration);
    /// Puts the button upright again.
    static void StopShake(Ref<Button> button);
    static std::string GetTweenId(Ref<Button> button);
};

} // namespace ringpath::game

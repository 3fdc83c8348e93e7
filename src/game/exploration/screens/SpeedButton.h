#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace ringpath::engine {
class Button;
class Image;
class Sprite;
} // namespace ringpath::engine

namespace ringpath::game {

/// The speed context that a speed button steps.
enum class SpeedButtonType { Battle = 0, Explore = 1, Manor = 2 };
RINGPATH_ENUM(SpeedButtonType, Battle, Explore, Manor)

/// A button that cycles the game speed of one context (battles, walking the map, the base) through 1x, 2x, 3x and 4x,
/// cut at the fastest speed that watched ads have unlocked for it, and shows the current speed as its icon. The screen
/// that carries it decides when it is shown (`UpdateVisibility` is the plain rule: while 2x is unlocked) and calls
/// `UpdateIcon` when it refreshes it; a speed reset by the long press refreshes the icon by itself.
class SpeedButton : public Component {
public:
    SpeedButtonType speedType = SpeedButtonType::Battle;
    OptionalRef<Button> button;
    OptionalRef<Image> iconImage;
    OptionalRef<Sprite> icon1x;
    OptionalRef<Sprite> icon2x;
    OptionalRef<Sprite> icon3x;
    OptionalRef<Sprite> icon4x;

    /// The context's 2x speed-up is unlocked; false without the ad-unlock system.
    bool Is2xUnlocked() const;
    /// The context's stored speed; 1 without the speed controller.
    float GetCurrentSpeed() const;
    /// The fastest unlocked speed of the context; 1 without the ad-unlock system.
    float GetMaxUnlockedSpeed() const;
    /// Stores the context's speed through the controller, which clamps and saves it.
    void SetSpeed(float speed);
    /// The next speed of 1 → 2 → 3 → 4 → 1, cut at the unlocked maximum; a speed at or above it goes back to 1.
    void CycleSpeed();
    /// Shows the picture of the current speed; a missing picture leaves the image as it is.
    void UpdateIcon();
    /// Shows the button exactly while the context's 2x speed-up is unlocked.
    void UpdateVisibility();

    void OnClick();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    RINGPATH_FIELDS(SpeedButton, Component, speedType, button, iconImage, icon1x, icon2x, icon3x, icon4x, OnClick)
};

} // namespace ringpath::game

/*
 * Steps the game speed of one context and keeps the button's picture in line with it. The speed
 * lives in `GameSpeedController` and its upper limit in `AdUnlockSystem`; the button stores
 * neither and asks both anew each time, with `speedType` choosing which of their values is meant.
 * A click runs `CycleSpeed` and then `UpdateIcon`, and changes made elsewhere arrive through the
 * two events that `OnStart` subscribes to and `OnDestroy` leaves.
 */
#include "game/exploration/screens/SpeedButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/combat/GameSpeedController.h"

namespace ringpath::game {

RINGPATH_REGISTER(SpeedButton)

namespace {

AdUnlockType TwoTimesOf(SpeedButtonType type)
{
    switch (type) {
    case SpeedButtonType::Battle: return AdUnlockType::Battle2x;
    case SpeedButtonType::Explore: return AdUnlockType::Explore2x;
    case SpeedButtonType::Manor: return AdUnlockType::Manor2x;
    }
    // Reached only by a value outside the three enumerators, which then counts as a battle button.
    return AdUnlockType::Battle2x;
}

} // namespace

void SpeedButton::OnStart()
{
    if (button)
        button->onClick.Add(this, &SpeedButton::OnClick);
    // The carrying screen decides when the button is shown (the battle button only in battle), so an unlock only
    // refreshes the icon here.
    if (AdUnlockSystem* unlocks = AdUnlockSystem::Instance())
        unlocks->OnUnlockChanged.Add(this, &SpeedButton::UpdateIcon);
    if (const Ref<GameSpeedController> speeds = GameSpeedController::Instance())
        speeds->OnSpeedChanged.Add(this, &SpeedButton::UpdateIcon);
    // The events report later changes only, so the speed that already holds is drawn once here.
    UpdateIcon();
}

// Takes back both subscriptions of `OnStart`, so neither event calls a destroyed button.
void SpeedButton::OnDestroy()
{
    if (AdUnlockSystem* unlocks = AdUnlockSystem::Instance())
        unlocks->OnUnlockChanged.RemoveAll(this);
    if (const Ref<GameSpeedController> speeds = GameSpeedController::Instance())
        speeds->OnSpeedChanged.RemoveAll(this);
}

bool SpeedButton::Is2xUnlocked() const
{
    const AdUnlockSystem* unlocks = AdUnlockSystem::Instance();
    return unlocks && unlocks->IsUnlocked(TwoTimesOf(speedType));
}

float SpeedButton::GetCurrentSpeed() const
{
    const Ref<GameSpeedController> speeds = GameSpeedController::Instance();
    if (!speeds)
        return 1;
    switch (speedType) {
    case SpeedButtonType::Battle: return speeds->BattleSpeed();
    case SpeedButtonType::Explore: return speeds->ExploreSpeed();
    case SpeedButtonType::Manor: return speeds->ManorSpeed();
    }
    return 1;
}

float SpeedButton::GetMaxUnlockedSpeed() const
{
    const AdUnlockSystem* unlocks = AdUnlockSystem::Instance();
    if (!unlocks)
        return 1;
    switch (speedType) {
    case SpeedButtonType::Battle: return unlocks->GetBattleMaxSpeed();
    case SpeedButtonType::Explore: return unlocks->GetExploreMaxSpeed();
    case SpeedButtonType::Manor: return unlocks->GetManorMaxSpeed();
    }
    return 1;
}

void SpeedButton::SetSpeed(float speed)
{
    const Ref<GameSpeedController> speeds = GameSpeedController::Instance();
    if (!speeds)
        return;
    switch (speedType) {
    case SpeedButtonType::Battle: speeds->SetBattleSpeed(speed); break;
    case SpeedButtonType::Explore: speeds->SetExploreSpeed(speed); break;
    case SpeedButtonType::Manor: speeds->SetManorSpeed(speed); break;
    }
}

void SpeedButton::CycleSpeed()
{
    // Without the controller nothing could be stored, and the log below would report a change that
    // never took place.
    if (!GameSpeedController::Instance())
        return;
    const float current = GetCurrentSpeed();
    const float max = GetMaxUnlockedSpeed();
    float next = 1;
    // With a maximum of 3, speed 1 gives min(3, 2) = 2 and speed 2 gives 3; 3 is no longer below
    // the maximum, so `next` stays 1. With a maximum of 1 every click stores 1.
    if (current < max)
        next = std::min(max, current >= 3 ? 4.0f : current >= 2 ? 3.0f : 2.0f);
    SetSpeed(next);
    Log::Info("[SpeedButton] {0} 倍速切换: {1}x -> {2}x", speedType, current, next);
}

void SpeedButton::UpdateIcon()
{
    if (!iconImage)
        return;
    const float speed = GetCurrentSpeed();
    // A speed between two steps shows the lower one: 2.5 takes `icon2x`, and anything below 2
    // keeps `icon1x`. Only the 4x picture has a substitute, `icon3x`.
    OptionalRef<Sprite> icon = icon1x;
    if (speed >= 4)
        icon = icon4x ? icon4x : icon3x;
    else if (speed >= 3)
        icon = icon3x;
    else if (speed >= 2)
        icon = icon2x;
    if (icon)
        iconImage->SetSprite(icon);
}

void SpeedButton::UpdateVisibility()
{
    GetNode()->SetActive(Is2xUnlocked());
}

void SpeedButton::OnClick()
{
    CycleSpeed();
    UpdateIcon();
}

} // namespace ringpath::game

/*
 * Runs an endless wiggle on a button as one tween sequence. Its id is built from the node's
 * instance id, so StopShake can find and end it without a stored handle, and other buttons keep
 * wiggling. UpdateShakeState chooses between starting and stopping.
 */
#include "game/presentation/juice/ButtonShakeEffect.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"

namespace ringpath::game {
namespace {

constexpr float restSeconds = 2;

} // namespace

void ButtonShakeEffect::UpdateShakeState(Ref<Button> button, bool canUpgrade)
{
    if (!button)
        return;
    if (canUpgrade && button->GetNode()->IsActive())
        PlayShake(button, 5, 0.1f);
    else
        StopShake(button);
}

void ButtonShakeEffect::PlayShake(Ref<Button> button, float angle, float duration)
{
    if (!button || !button->GetNode()->Get<RectTransform>())
        return;
    // Without this, a second call would stack another endless sequence on the same rotation.
    StopShake(button);
    const Ref<Node> node = button->GetNode();
    const auto turn = [&](float degrees, float seconds) {
        return Tweens::LocalRotate(node, {0, 0, degrees}, seconds).SetEase(Ease::InOutSine);
    };
    // With angle 5 and duration 0.1 the turns take 0.1, 0.2 and 0.1 seconds: the middle one covers
    // 10 degrees, hence twice the time.
    Sequence(node)
        .Append(turn(-angle, duration))
        .Append(turn(angle, 2 * duration))
        .Append(turn(0, duration))
        .AppendInterval(restSeconds)
        .SetLoops(Tween::endless, LoopType::Restart)
        .SetId(GetTweenId(button))
        .Unscaled();
}

void ButtonShakeEffect::StopShake(Ref<Button> button)
{
    if (!button)
        return;
    Tweens::KillById(GetTweenId(button));
    button->GetNode()->SetLocalEuler(Vector3(0));
}

std::string ButtonShakeEffect::GetTweenId(Ref<Button> button)
{
    return fmt::format("{}_{}", ShakeTweenId, button->GetNode()->InstanceId());
}

} // namespace ringpath::game

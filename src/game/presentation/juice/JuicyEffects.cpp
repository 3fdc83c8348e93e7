/*
 * Builds short animations from tweens on a target and returns while they are still running.
 * Several effects first call Tweens::Complete, which brings a running animation to its end state,
 * so that the new one starts from a settled node; the others start from whatever state they find.
 * Where a caller passes a completion action, it runs from the tween's end.
 */
#include "game/presentation/juice/JuicyEffects.h"

#include "engine/core/Format.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace ringpath::game {
namespace {

/// Directions shorter than this count as none.
constexpr float leastDirection = 0.00001f;

} // namespace

void JuicyEffects::CardCreate(Ref<Node> target, float duration)
{
    if (!target)
        return;
    // Read before the scale is set to 0, since this is the size the card grows back to.
    const Vector3 endScale = target->LocalScale();
    target->SetLocalScale(0);
    // With duration 1 the card reaches 1.15 times its size at 0.6 seconds and settles by 1 second;
    // Join makes the twist run alongside the settling, not after it.
    Sequence(target)
        .Append(Tweens::Scale(target, endScale * 1.15f, 0.6f * duration).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(target, endScale, 0.4f * duration).SetEase(Ease::OutQuad))
        .Join(Tweens::PunchRotation(target, {0, 0, 5}, 0.4f * duration, 2, 0.5f))
        .Unscaled();
}

void JuicyEffects::ClickBounce(Ref<Node> target, float pressScale, float duration)
{
    if (!target)
        return;
    // Ends a running bounce first, so that two quick clicks don't leave two sequences writing the
    // same scale.
    Tweens::Complete(target);
    Sequence(target)
        .Append(Tweens::Scale(target, pressScale, 0.3f * duration).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(target, 1, 0.7f * duration).SetEase(Ease::OutElastic, 0.6f))
        .Unscaled();
}

void JuicyEffects::TileSink(Ref<Node> tile, float sinkAmount, float duration)
{
    if (!tile)
        return;
    const Vector3 rest = tile->Position();
    // With duration 1 the tile goes down for 0.3 seconds and springs back for 0.7, both along
    // world y.
    Sequence(tile)
        .Append(Tweens::Move(tile, rest - Vector3(0, sinkAmount, 0), 0.3f * duration).SetEase(Ease::OutQuad))
        .Append(Tweens::Move(tile, rest, 0.7f * duration).SetEase(Ease::OutElastic, 0.8f))
        .Unscaled();
}

void JuicyEffects::HitShake(Ref<Node> target, float duration, float strength)
{
    if (!target)
        return;
    Tweens::Complete(target);
    Tweens::ShakeRotation(target, {0, 0, strength}, duration, 10, 90).Unscaled();
}

void JuicyEffects::HitFlash(Ref<SpriteRenderer> sprite, float duration)
{
    if (!sprite)
        return;
    const Color own = sprite->color;
    Tweens::Kill(sprite);
    const auto get = [sprite] { return sprite->color; };
    const auto set = [sprite](Color color) { sprite->color = color; };
    // Each of the two loops lasts the full duration, so the flash takes twice that: with 0.1,
    // white is reached at 0.1 seconds and the start colour at 0.2.
    Tweens::To(sprite, get, set, Color::white, duration)
        .SetLoops(2, LoopType::Yoyo)
        .Unscaled()
        .OnComplete(sprite, [sprite, own] { sprite->color = own; });
}

void JuicyEffects::HitKnockback(Ref<Node> target, Vector3 direction, float distance, float duration)
{
    if (!target)
        return;
    // Normalizing a zero vector would divide by zero and send the node to an invalid position, so
    // a direction that short gives no movement. Otherwise only its heading counts: (3, 0, 4) with
    // distance 2 moves the node by (1.2, 0, 1.6).
    const Vector3 away = glm::length(direction) < leastDirection ? Vector3(0) : glm::normalize(direction);
    Tweens::Move(target, target->Position() + away * distance, duration).SetEase(Ease::OutQuad).Unscaled();
}

void JuicyEffects::HitPunch(Ref<Node> target, float strength, float duration)
{
    if (!target)
        return;
    Tweens::Complete(target);
    Tweens::PunchScale(target, Vector3(strength), duration, 5, 0.5f).Unscaled();
}

void JuicyEffects::FlyToTarget(Ref<Node> item, Vector3 targetPos, float duration, Action onComplete)
{
    // Without an item onComplete is not called, so a caller can't rely on it to continue its flow.
    // PopOut behaves the same way.
    if (!item)
        return;
    // The shrink runs together with the move, and the item is left at scale 0.3 when onComplete is
    // called.
    Sequence(item)
        .Append(Tweens::Move(item, targetPos, duration).SetEase(Ease::InOutQuad))
        .Join(Tweens::Scale(item, 0.3f, duration).SetEase(Ease::InQuad))
        .Unscaled()
        .OnComplete(item, std::move(onComplete));
}

void JuicyEffects::ItemThrow(Ref<Node> item, Vector3 targetPos, float jumpPower, float duration)
{
    if (item)
        Tweens::Jump(item, targetPos, jumpPower, 1, duration).SetEase(Ease::OutQuad).Unscaled();
}

void JuicyEffects::ListItemsPopIn(const std::vector<Ref<Node>>& items, float delay, float duration)
{
    // The delay goes by index, and a missing item still uses up its turn: with delay 0.05 the item
    // at index 3 starts after 0.15 seconds either way.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (const Ref<Node>& item = items[i]) {
            // Set now, not when the tween starts, so that the later items stay hidden while they
            // wait.
            item->SetLocalScale(0);
            Tweens::Scale(item, 1, duration).SetDelay(static_cast<float>(i) * delay).SetEase(Ease::OutBack).Unscaled();
        }
}

Tween JuicyEffects::AnimateNumber(Ref<Label> text, int from, int to, float duration, std::string format)
{
    if (!text)
        return {};
    // The step function holds its own copies of text and format, because it runs after this call
    // has returned.
    return Tweens::Value(text, from, to, duration, [text, format](int value) { text->SetText(Format(format, value)); })
        .SetEase(Ease::OutCubic)
        .Unscaled();
}

void JuicyEffects::PopIn(Ref<Node> target, float duration)
{
    if (!target)
        return;
    target->SetLocalScale(0);
    Tweens::Scale(target, 1, duration).SetEase(Ease::OutBack).Unscaled();
}

void JuicyEffects::PopOut(Ref<Node> target, float duration, Action onComplete)
{
    // The node stays active at scale 0; switching it off or destroying it is left to onComplete.
    if (target)
        Tweens::Scale(target, 0, duration).SetEase(Ease::InBack).Unscaled().OnComplete(target, std::move(onComplete));
}

Tween JuicyEffects::Pulse(Ref<Node> target, float scale, float duration)
{
    if (!target)
        return {};
    // One loop is half a pulse, so up and back together take the full duration. It doesn't end by
    // itself; the returned tween lets the caller stop it.
    return Tweens::Scale(target, scale, duration / 2)
        .SetEase(Ease::OutQuad)
        .SetLoops(Tween::endless, LoopType::Yoyo)
        .Unscaled();
}

void JuicyEffects::BounceScale(Ref<Node> target, float targetScale, float duration)
{
    if (!target)
        return;
    Tweens::Complete(target);
    Tweens::Scale(target, targetScale, duration).SetEase(Ease::OutBack).Unscaled();
}

void JuicyEffects::Shake(Ref<Node> target, float duration, float strength)
{
    if (!target)
        return;
    Tweens::Complete(target);
    Tweens::ShakePosition(target, Vector3(strength), duration, 20, 90).Unscaled();
}

void JuicyEffects::HoverUp(Ref<Node> target, float hoverAmount, float duration)
{
    if (!target)
        return;
    // Brings a running hover to its end, so the height below is measured from a settled node. The
    // move is relative: from y 2 with hoverAmount 0.5, a second call ends at 3. HoverDown
    // therefore needs the resting height from its caller.
    Tweens::Complete(target);
    Tweens::LocalMoveY(target, target->LocalPosition().y + hoverAmount, duration).SetEase(Ease::OutQuad).Unscaled();
}

void JuicyEffects::HoverDown(Ref<Node> target, float originalY, float duration)
{
    if (!target)
        return;
    Tweens::Complete(target);
    Tweens::LocalMoveY(target, originalY, duration).SetEase(Ease::OutQuad).Unscaled();
}

} // namespace ringpath::game

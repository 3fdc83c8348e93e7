#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace ringpath::engine {
class Label;
class Node;
class SpriteRenderer;
} // namespace ringpath::engine

namespace ringpath::game {

/// One-shot animations that make cards, tiles and items feel alive, all on unscaled time. A missing target does
/// nothing, and those that give an animation then give none.
class JuicyEffects {
public:
    /// A building card popping in.
    static void CardCreate(Ref<Node> target, float duration);
    /// A building card bouncing when it is let go; it ends at scale 1.
    static void ClickBounce(Ref<Node> target, float pressScale, float duration);
    /// The tile the hero steps on dipping and springing back.
    static void TileSink(Ref<Node> tile, float sinkAmount, float duration);

    static void HitShake(Ref<Node> target, float duration, float strength);
    /// Turns white and back, then takes its own colour again.
    static void HitFlash(Ref<SpriteRenderer> sprite, float duration);
    static void HitKnockback(Ref<Node> target, Vector3 direction, float distance, float duration);
    static void HitPunch(Ref<Node> target, float strength, float duration);
    static void ItemBounce(Ref<Node> item, float strength, float duration) { HitPunch(item, strength, duration); }
    static void FlyToTarget(Ref<Node> item, Vector3 targetPos, float duration, Action onComplete);
    static void ItemThrow(Ref<Node> item, Vector3 targetPos, float jumpPower, float duration);
    /// Each item after the one before it by `delay`.
    static void ListItemsPopIn(const std::vector<Ref<Node>>& items, float delay, float duration);
    /// The text becomes `format` ("{0}" for the number) at each step.
    static Tween AnimateNumber(Ref<Label> text, int from, int to, float duration, std::string format);
    static void PopIn(Ref<Node> target, float duration);
    static void PopOut(Ref<Node> target, float duration, Action onComplete);
    /// Up to `scale` and back, endlessly.
    static Tween Pulse(Ref<Node> target, float scale, float duration);
    static void BounceScale(Ref<Node> target, float targetScale, float duration);
    static void Shake(Ref<Node> target, float duration, float strength);
    static void HoverUp(Ref<Node> target, float hoverAmount, float duration);
    static void HoverDown(Ref<Node> target, float originalY, float duration);
};

} // namespace ringpath::game

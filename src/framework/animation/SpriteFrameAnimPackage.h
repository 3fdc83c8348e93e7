#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ordered.h"

namespace ringpath::engine {
class Sprite;
class SpriteRenderer;
} // namespace ringpath::engine

namespace ringpath::framework {

class SpriteFrameAnim;

/// Several animations of one renderer, of which one plays at a time: playing one stops all the others.
class SpriteFrameAnimPackage : public Object {
public:
    void Add(std::span<const Ref<SpriteFrameAnim>> nodes);
    void Remove(Ref<SpriteFrameAnim> node);
    void Play(Ref<SpriteFrameAnim> node);
    void Pause();
    void Resume();
    void Stop();
    void SetTargetSprite(Ref<SpriteRenderer> renderer);
    bool isPause() const;

    std::vector<Ref<SpriteFrameAnim>> list;
    Ref<SpriteFrameAnim> currentAnim;
    Ref<SpriteRenderer> targetSpriteRenderer;
    /// The animation that played before, and the one that plays now.
    Event<Ref<SpriteFrameAnim>, Ref<SpriteFrameAnim>> onPlay;
    /// Every member's switches.
    Event<int, int, Ref<SpriteFrameAnim>> onSwitchFrame;

private:
    void Forward(int last, int current, Ref<SpriteFrameAnim> anim) { onSwitchFrame(last, current, anim); }
};

/// Shows, on its own renderer, the sprite that it holds for each frame number of an animation it is attached to.
class SpriteFrameAnimChild {
public:
    /// For an animation's `onSwitchFrame`; a frame without a sprite, or a stop, shows none.
    void ParentSwitchSprite(int last, int current, Ref<SpriteFrameAnim> anim);

    Ref<SpriteRenderer> spriteRenderer;
    OrderedMap<int, Ref<Sprite>> spriteLib;
};

} // namespace ringpath::framework

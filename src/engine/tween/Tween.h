#pragma once

#include "engine/tween/Playback.h"

namespace ringpath::engine {

/// A handle to a value that changes over time; see `Tweens` for the kinds. The tween runs by itself, also while its
/// target is switched off, and ends silently with that target. It eases `OutQuad` on game time unless told otherwise.
/// A handle that is empty, or whose tween has ended, does nothing.
class Tween {
public:
    static constexpr int endless = Playback::endless;

    Tween() = default;
    explicit Tween(std::unique_ptr<Playback> playback);

    Tween SetEase(Ease ease, float strength = defaultEaseStrength) const;
    /// The curve's time, up to its last key, is spread over the duration.
    Tween SetEase(Curve curve) const;
    /// The start value is read when the delay is over.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// No pause or speed-up affects it.
    Tween Unscaled() const;
    Tween SetId(std::string id) const;

    /// After each change.
    template <class Target>
    Tween OnUpdate(Owner owner, Target target) const
    {
        return Set(&Playback::Extras::onUpdate, {owner, std::move(target)});
    }

    /// When it has run to its end or is completed, and never when it is killed.
    template <class Target>
    Tween OnComplete(Owner owner, Target target) const
    {
        return Set(&Playback::Extras::onComplete, {owner, std::move(target)});
    }

    bool IsPlaying() const { return playback && !playback->IsOver(); }
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to its end, within this call. An endless one runs on.
    void Complete() const;

    /// Until it has ended, in whatever way.
    detail::Awaiter<void> operator co_await() const;

protected:
    friend class Sequence;

    Tween Set(Action Playback::Extras::* slot, Action action) const;

    Ref<Playback> playback;
};

} // namespace ringpath::engine

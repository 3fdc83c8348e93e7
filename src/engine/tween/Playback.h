#pragma once

#include "engine/async/Task.h"
#include "engine/core/Callback.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <optional>

namespace ringpath::engine {

enum class LoopType { Restart, Yoyo };

/// The running state behind a `Tween`: it turns time into progress, and a subclass shows that progress.
class Playback : public Object {
public:
    static constexpr int endless = -1;

    Playback(Owner target, float duration);

    /// Its delay and all its loops.
    double Length() const;
    bool IsOver() const { return IsDestroyed() || !target.IsAlive(); }

    /// Shows the state at that time since its start, which may lie before the last one shown.
    void Seek(double time);
    void Complete();
    /// Ends it where it is.
    void Kill();

    std::string DebugName() const override;

protected:
    /// Once, when the delay is over: the place to read start values.
    virtual void Begin() {}
    /// `progress` is eased, so it may leave the range from 0 to 1.
    virtual void Show(float progress) = 0;
    /// Between two loops of the restarting kind.
    virtual void Restart() {}

    Owner target;
    float duration;
    Ease ease = Ease::OutQuad;

private:
    friend class Tween;
    friend class Sequence;
    friend class SequencePlayback;
    friend class TweenRunner;

    enum class Stage : std::uint8_t { Before, Within, After };

    /// What few tweens have, out of the way of the many.
    struct Extras {
        std::string id;
        Curve curve;
        Action onUpdate;
        Action onComplete;
        std::optional<CompletionSource<>> ended;
    };

    Extras& GetExtras();
    float Eased(float t) const;
    void Finish();

    double elapsed = 0;
    float delay = 0;
    float easeStrength = defaultEaseStrength;
    int loops = 1;
    int currentLoop = 0;
    LoopType loopType = LoopType::Restart;
    bool isUnscaled = false;
    bool isInSequence = false;
    bool hasBegun = false;
    Stage stage = Stage::Before;
    std::unique_ptr<Extras> extras;
};

} // namespace ringpath::engine

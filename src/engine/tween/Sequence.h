#pragma once

#include "engine/tween/Tween.h"

namespace ringpath::engine {

/// A tween made of others, put together in the frame in which they were made. Its steps follow its clock and end with
/// it; killing or completing by target or id reaches the sequence, not its steps.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner target);

    /// After everything so far.
    Sequence Append(const Tween& step) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& step) const;
    Sequence AppendInterval(float seconds) const;

    template <class Target>
    Sequence AppendCallback(Owner owner, Target target) const
    {
        return Append(Pause(0).OnComplete(owner, std::move(target)));
    }

private:
    Tween Pause(float seconds) const;
    Sequence Add(const Tween& step, bool isJoined) const;
};

} // namespace ringpath::engine

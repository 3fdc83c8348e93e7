#pragma once

#include "engine/tween/Playback.h"

namespace ringpath::engine {

/// Owns the running tweens, and moves them on once a frame in the order they were made.
class TweenRunner : public Object {
public:
    TweenRunner();

    Playback& Add(std::unique_ptr<Playback> playback);
    /// Hands a tween over to a sequence.
    std::unique_ptr<Playback> Take(const Playback& playback);

    std::vector<Ref<Playback>> WithTarget(Owner target) const;
    std::vector<Ref<Playback>> WithId(std::string_view id) const;
    /// The tweens that are still running, those in a sequence not counted apart.
    int Count() const;

private:
    void Advance();
    template <class Predicate>
    std::vector<Ref<Playback>> Where(Predicate matches) const;

    /// Null where a sequence has taken one.
    std::vector<std::unique_ptr<Playback>> running;
};

} // namespace ringpath::engine

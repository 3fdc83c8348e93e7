/*
 * Owns the playbacks and seeks each by the frame's time in the tween phase. An entry turns null
 * when a sequence takes it or when its tween ends, and the nulls are erased only after the pass,
 * so that indices hold while callbacks add and take tweens.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace ringpath::engine {

TweenRunner::TweenRunner()
{
    FrameLoop::On(Phase::Tweens).Add(this, &TweenRunner::Advance);
}

Playback& TweenRunner::Add(std::unique_ptr<Playback> playback)
{
    return *running.emplace_back(std::move(playback));
}

std::unique_ptr<Playback> TweenRunner::Take(const Playback& playback)
{
    // From the back, where a tween that was just made is found soonest.
    const auto entry =
        std::find_if(running.rbegin(), running.rend(), [&](auto& each) { return each.get() == &playback; });
    Require(entry != running.rend() && !playback.hasBegun, "only a new tween can be put into a sequence");
    // Leaves a null instead of erasing, since a callback may put a sequence together during
    // `Advance`.
    return std::move(*entry);
}

template <class Predicate>
std::vector<Ref<Playback>> TweenRunner::Where(Predicate matches) const
{
    // Gathered before anything is done to them, because completing a tween can run callbacks that
    // change `running`.
    std::vector<Ref<Playback>> found;
    for (const auto& playback : running)
        if (playback && !playback->IsOver() && matches(*playback))
            found.emplace_back(playback.get());
    return found;
}

std::vector<Ref<Playback>> TweenRunner::WithTarget(Owner target) const
{
    return Where([&](const Playback& each) { return each.target == target; });
}

std::vector<Ref<Playback>> TweenRunner::WithId(std::string_view id) const
{
    // A tween with extras but no id has an empty one, which an empty search must not match.
    return Where([&](const Playback& each) { return !id.empty() && each.extras && each.extras->id == id; });
}

int TweenRunner::Count() const
{
    return static_cast<int>(std::ranges::count_if(running, [](const auto& each) { return each != nullptr; }));
}

void TweenRunner::Advance()
{
    const auto scaled = static_cast<double>(Time::Delta());
    const auto unscaled = static_cast<double>(Time::UnscaledDelta());
    // By index: tweens made by a callback are appended, and begin at the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // The plain pointer stays good when a callback makes `running` grow, as only the owning
        // pointers move.
        Playback* playback = running[i].get();
        if (!playback)
            continue;
        // A failure ends the tween, so that it does not recur every frame.
        if (!Guarded(playback, [&] { playback->Seek(playback->elapsed + (playback->isUnscaled ? unscaled : scaled)); }))
            playback->Kill();
        if (playback->IsOver()) {
            // Taken out first, so that whatever `SetResult` sets off finds the entry already
            // empty. Killed tweens and those whose target is gone get their result here, as they
            // never reach `Finish`.
            const std::unique_ptr<Playback> ended = std::move(running[i]);
            if (ended->extras && ended->extras->ended)
                ended->extras->ended->SetResult();
        }
    }
    std::erase(running, nullptr);
}

} // namespace ringpath::engine

/*
 * Keeps one entry for each track in use and layers them into a pose. Starting a clip hands the
 * track's old entry to the new one to blend from, `Update` moves the entries' times and raises
 * events, and `Apply` works up from track 0 over the setup pose. The entries refer to clips by
 * address, so the skeleton's data must outlive the state.
 */
#include "engine/animation/AnimationState.h"

#include "engine/animation/SkeletonData.h"

namespace ringpath::engine {
namespace {

// Static because entries keep the address of their clip beyond the call that starts them.
const AnimationClip& EmptyClip()
{
    static const AnimationClip empty = [] {
        AnimationClip clip;
        clip.name = "<empty>";
        return clip;
    }();
    return empty;
}

} // namespace

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop)
{
    return Start(track, data->Clip(name), loop, data->mix);
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration)
{
    return Start(track, EmptyClip(), false, mixDuration);
}

std::shared_ptr<TrackEntry> AnimationState::Start(int track, const AnimationClip& clip, bool loop, float mixDuration)
{
    Require(track >= 0, "a track number cannot be negative");
    const auto index = static_cast<std::size_t>(track);
    if (index >= tracks.size())
        tracks.resize(index + 1);
    auto entry = std::make_shared<TrackEntry>(clip, track, loop, mixDuration);
    // Only the first entry on an empty track starts without a blend.
    if (tracks[index] && mixDuration > 0)
        entry->mixingFrom = std::move(tracks[index]);
    // Without a blend the old entry is let go here. With one it lives on inside the new entry,
    // perhaps still blending from an older one itself.
    tracks[index] = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::Current(int track) const
{
    const auto index = static_cast<std::size_t>(track);
    return track >= 0 && index < tracks.size() ? tracks[index] : nullptr;
}

void AnimationState::ClearTrack(int track)
{
    if (const auto index = static_cast<std::size_t>(track); track >= 0 && index < tracks.size())
        tracks[index].reset();
}

void AnimationState::Update(float seconds)
{
    // Gathered first and raised after the walk, because a listener may start a clip, which can
    // resize `tracks`. The shared pointers keep a replaced entry alive until its turn has been
    // checked.
    std::vector<std::pair<std::shared_ptr<TrackEntry>, std::vector<const AnimationEvent*>>> passed;
    for (const auto& entry : tracks) {
        if (!entry)
            continue;
        std::vector<const AnimationEvent*> events;
        entry->Advance(seconds, events);
        if (!events.empty())
            passed.emplace_back(entry, std::move(events));
    }
    for (const auto& [entry, events] : passed)
        for (const AnimationEvent* event : events)
            if (Current(entry->TrackIndex()) == entry)
                entry->onEvent.RaiseGuarded(*entry, *event);
}

void AnimationState::Apply(std::vector<BonePose>& pose) const
{
    const std::vector<BonePose>& setup = data->SetupPose();
    pose = setup;
    std::vector<BonePose> below;
    for (const auto& entry : tracks)
        if (entry) {
            // `pose` is overwritten in place, so the entry needs a copy of what the lower tracks
            // gave, both to start from and to blend from.
            below = pose;
            entry->Apply(pose, below, setup);
        }
}

} // namespace ringpath::engine

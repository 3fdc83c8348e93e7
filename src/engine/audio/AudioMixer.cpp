/*
 * Builds the tree of groups when a mixer is loaded, checks the group names that parameters and
 * snapshots use, and applies the first snapshot. After that, parameters and transitions only write
 * levels into the groups. A transition stores its clock, start and length, and nothing is updated
 * per frame: the groups work out their blend when asked.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Math.h"
#include "engine/scene/Time.h"

namespace ringpath::engine {
namespace {

constexpr float loudest = 20;

double Now(AudioMixer::Clock clock)
{
    return clock == AudioMixer::Clock::Game ? Time::PreciseNow() : Time::PreciseUnscaledNow();
}

} // namespace

RINGPATH_REGISTER(AudioMixer)

void AudioRoute::OnLoaded()
{
    // A mixer has no groups until it is read to its end, so mixers that feed each other in a circle fail here.
    target = mixer ? mixer->FindGroup(group) : nullptr;
    if (mixer && !target)
        throw Error(fmt::format("{} has no group \"{}\", or plays into itself", mixer->Path(), group));
}

void AudioMixer::OnLoaded()
{
    AddGroup("Master", output.target);
    // `RequireGroup` sees only the groups added so far, so a parent must be listed before its
    // children. That also rules out circles within one mixer.
    for (const auto& [name, settings] : groups)
        AddGroup(name, RequireGroup(settings.parent));
    for (const auto& [name, group] : parameters)
        RequireGroup(group);
    for (const auto& [name, levels] : snapshots)
        for (const auto& [group, level] : levels)
            RequireGroup(group);
    // With a length of 0 the progress is 1 at once, so the first snapshot holds from the start.
    if (!snapshots.empty())
        TransitionTo(snapshots.front().first, 0);
}

void AudioMixer::AddGroup(std::string name, Ref<AudioGroup> parent)
{
    Require(!FindGroup(name), fmt::format("there is a group \"{}\" already", name));
    // Each group has its own allocation, so its address stays the same when `buses` grows.
    AudioGroup& group = *buses.emplace_back(std::make_unique<AudioGroup>());
    group.name = std::move(name);
    group.mixer = this;
    group.parent = parent;
}

Ref<AudioGroup> AudioMixer::FindGroup(std::string_view name) const
{
    const auto found = std::ranges::find(buses, name, &AudioGroup::name);
    return found != buses.end() ? found->get() : nullptr;
}

Ref<AudioGroup> AudioMixer::RequireGroup(std::string_view name) const
{
    const Ref<AudioGroup> group = FindGroup(name);
    Require(group.WasSet(), fmt::format("no group \"{}\" has been listed", name));
    return group;
}

void AudioMixer::SetParameter(const std::string& name, float decibels)
{
    Require(parameters.contains(name), fmt::format("{} has no parameter \"{}\"", Path(), name));
    // The group exists, because loading has checked the target of every parameter.
    FindGroup(parameters.at(name))->parameterVolume = Clamp(decibels, AudioLevels::mute, loudest);
}

void AudioMixer::TransitionTo(const std::string& snapshot, float seconds, Clock clock)
{
    Require(snapshots.contains(snapshot), fmt::format("{} has no snapshot \"{}\"", Path(), snapshot));
    const auto& levels = snapshots.at(snapshot);
    // This must come before `transition` is replaced, since `SnapshotLevels` still needs the old
    // progress. Halfway from 0 to -20 dB, the new glide starts at -10 and does not jump. A group
    // that the snapshot leaves out goes to 0 dB.
    for (const auto& group : buses) {
        group->from = group->SnapshotLevels();
        group->to = levels.contains(group->name) ? levels.at(group->name) : AudioLevels();
    }
    transition = {clock, Now(clock), seconds};
}

float AudioMixer::TransitionProgress() const
{
    // Half a second into a transition of 2 seconds gives 0.25. A length of 0 or less counts as
    // over, which also avoids the division.
    return transition.seconds > 0 ? static_cast<float>(Now(transition.clock) - transition.start) / transition.seconds
                                  : 1;
}

} // namespace ringpath::engine

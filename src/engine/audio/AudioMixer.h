#pragma once

#include "engine/audio/AudioGroup.h"
#include "engine/scene/Asset.h"

namespace ringpath::engine {

/// How content names a group: `{mixer: AudioMixer/SFXMixer, group: UISFX}`.
struct AudioRoute {
    OptionalRef<AudioMixer> mixer;
    std::string group = "Master";
    /// None for straight to the output.
    Ref<AudioGroup> target;

    void OnLoaded();

    RINGPATH_RECORD(AudioRoute, mixer, group)
};

/// A tree of groups under one called "Master", which plays into another mixer's group or into the output.
/// See docs/sound.md for its file.
class AudioMixer : public Asset {
public:
    enum class Clock { Unscaled, Game };

    /// None when it has no group of that name.
    Ref<AudioGroup> FindGroup(std::string_view name) const;
    /// Sets the volume that the parameter exposes, which from then on no snapshot changes. Throws for an unknown name.
    void SetParameter(const std::string& name, float decibels);
    /// Glides from the levels of this moment to the snapshot's. Throws for an unknown name.
    void TransitionTo(const std::string& snapshot, float seconds, Clock clock = Clock::Unscaled);

private:
    friend AudioGroup;

    struct GroupSettings {
        std::string parent = "Master";

        RINGPATH_RECORD(GroupSettings, parent)
    };

    struct Transition {
        Clock clock = Clock::Unscaled;
        double start = 0;
        float seconds = 0;
    };

    void OnLoaded() override;
    void AddGroup(std::string name, Ref<AudioGroup> parent);
    Ref<AudioGroup> RequireGroup(std::string_view name) const;
    float TransitionProgress() const;

    AudioRoute output;
    OrderedMap<std::string, GroupSettings> groups;
    /// The group whose volume each exposes.
    OrderedMap<std::string, std::string> parameters;
    OrderedMap<std::string, OrderedMap<std::string, AudioLevels>> snapshots;

    std::vector<std::unique_ptr<AudioGroup>> buses;
    Transition transition;

    RINGPATH_FIELDS(AudioMixer, Asset, output, groups, parameters, snapshots)
};

} // namespace ringpath::engine

#pragma once

#include "engine/animation/Timeline.h"
#include "engine/core/Ordered.h"
#include "engine/render/Sprite.h"

#include <span>
#include <string>

namespace ringpath::engine {

/// Where one bone stands within its parent, in the skeleton's pixels, with the picture that it shows.
struct BonePose {
    Vector2 position;
    /// Degrees, anticlockwise.
    float rotate = 0;
    Vector2 scale{1};
    Color tint = Color::white;
    OptionalRef<Sprite> sprite;

    /// The picture changes halfway.
    static BonePose Blend(const BonePose& from, const BonePose& to, float share);
};

/// A named moment of a clip, such as the instant at which a blow lands.
struct AnimationEvent {
    std::string name;
    /// Seconds from the start of a loop.
    float t = 0;

    RINGPATH_RECORD(AnimationEvent, name, t)
};

/// What a clip does to one bone. Positions and turns add to the rig's, scales multiply it, and a tint or a picture
/// takes the place of the skin's.
struct BoneTimelines {
    Timeline<Vector2> position;
    Timeline<float> rotate;
    Timeline<Vector2> scale;
    Timeline<Color> tint;
    /// A key without a picture hides the bone's.
    Timeline<OptionalRef<Sprite>> sprite;

    float End() const;

    RINGPATH_RECORD(BoneTimelines, position, rotate, scale, tint, sprite)
};

/// A keyframed motion of some bones of a rig. A clip whose duration is not given lasts until its last key.
struct AnimationClip {
    /// Seconds.
    float duration = 0;
    OrderedMap<std::string, BoneTimelines> bones;
    /// In time order once loaded.
    std::vector<AnimationEvent> events;

    /// The key under which its owner lists it.
    std::string name;

    /// Finds its bones among these names, and throws `Error` for one that is not there.
    void Bind(std::string clipName, std::span<const std::string> boneNames);
    /// Puts the bones that it moves where they are `time` seconds in, counted from the setup pose.
    void Apply(std::span<BonePose> pose, std::span<const BonePose> setup, float time) const;

    RINGPATH_RECORD(AnimationClip, duration, bones, events)

private:
    std::vector<std::size_t> boneIndices;
};

} // namespace ringpath::engine

#pragma once

#include "engine/animation/Rig.h"

namespace ringpath::engine {

/// One body's figure: a rig, the pictures that its bones carry, and clips of its own beside the rig's.
class SkeletonData : public Asset {
public:
    /// Where a bone's picture lies on it, in the skeleton's pixels.
    struct Attachment {
        OptionalRef<Sprite> sprite;
        Vector2 offset;
        /// Degrees, anticlockwise.
        float rotate = 0;
        Vector2 scale{1};

        RINGPATH_RECORD(Attachment, sprite, offset, rotate, scale)
    };

    Ref<Rig> rig;
    /// Skeleton pixels in a unit of the world.
    float pixelsPerUnit = 100;
    /// Seconds over which one clip blends into the next.
    float mix = 0.1f;

    /// Its own, or else the rig's; throws `Error` when neither has one of that name.
    const AnimationClip& Clip(std::string_view name) const;
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    /// Of the rig's bones, in the rig's order, with their pictures.
    const std::vector<BonePose>& SetupPose() const { return setupPose; }
    /// Null for a bone without one.
    const Attachment* AttachmentOf(std::size_t bone) const { return attachments[bone] ? &*attachments[bone] : nullptr; }

private:
    void OnLoaded() override;
    const AnimationClip* FindClip(std::string_view name) const;

    OrderedMap<std::string, Attachment> skin;
    OrderedMap<std::string, AnimationClip> clips;

    std::vector<BonePose> setupPose;
    std::vector<std::optional<Attachment>> attachments;

    RINGPATH_FIELDS(SkeletonData, Asset, rig, pixelsPerUnit, mix, skin, clips)
};

} // namespace ringpath::engine

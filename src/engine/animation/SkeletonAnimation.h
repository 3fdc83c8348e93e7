#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/render/world/WorldRenderer.h"

namespace ringpath::engine {

class SkeletonData;

/// A cut-out figure in its node's x-y plane, with the rig's root at the node. Its clips move on in the frame's
/// animation phase. Pictures face left; a negative x scale of the node mirrors it.
class SkeletonAnimation : public WorldRenderer {
public:
    Ref<SkeletonData> data;
    /// Played on track 0 when it is switched on with nothing playing.
    std::string animation;
    bool loop = true;
    /// 0 freezes it; below 0 counts as 0.
    float timeScale = 1;
    /// Moves on in real time, whatever the game's speed.
    bool unscaledTime = false;

    AnimationState& State();
    /// See `AnimationState::SetAnimation`.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop)
    {
        return State().SetAnimation(track, name, loop);
    }
    /// Where each bone stands within its parent as of the last step, in the rig's order.
    const std::vector<BonePose>& Pose() const { return pose; }

    /// Moves its clips on and poses the bones.
    void Advance(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list, const WorldView& view) const override;

    std::unique_ptr<AnimationState> state;
    std::vector<BonePose> pose;
    mutable std::vector<Affine> boneToRoot;

    RINGPATH_FIELDS(SkeletonAnimation, WorldRenderer, data, animation, loop, timeScale, unscaledTime)
};

} // namespace ringpath::engine

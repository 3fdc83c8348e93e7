/*
 * Plays clips on a figure and draws the result. While enabled it is listed with the
 * `SkeletonRunner`, which calls `Advance` to refresh `pose`; `Draw` then chains the bone poses
 * into matrices and paints each picture in the rig's paint order.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonRunner.h"
#include "engine/core/Store.h"
#include "engine/render/Sprite.h"

namespace ringpath::engine {

RINGPATH_REGISTER(SkeletonAnimation)

AnimationState& SkeletonAnimation::State()
{
    // Built at first use, so a clip can be started before the component is enabled, but `data`
    // must be set by then.
    if (!state)
        state = std::make_unique<AnimationState>(*data);
    return *state;
}

void SkeletonAnimation::Advance(float seconds)
{
    AnimationState& animations = State();
    animations.Update(seconds * std::max(timeScale, 0.0f));
    // Posed after the events are raised, so a clip that a listener starts already counts in this
    // frame's pose.
    animations.Apply(pose);
}

void SkeletonAnimation::OnEnable()
{
    WorldRenderer::OnEnable();
    Store::Get<SkeletonRunner>().Add(*this);
    // The state survives being disabled, so whatever is still on track 0 carries on instead of
    // starting over.
    if (!State().Current(0) && !animation.empty())
        SetAnimation(0, animation, loop);
    // Gives `Draw` a pose even if it comes before the runner's first step.
    if (pose.empty())
        State().Apply(pose);
}

void SkeletonAnimation::OnDisable()
{
    Store::Get<SkeletonRunner>().Remove(*this);
    WorldRenderer::OnDisable();
}

void SkeletonAnimation::Draw(DrawList& list, const WorldView& view) const
{
    const Rig& rig = *data->rig;
    boneToRoot.resize(pose.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const BonePose& bone = pose[i];
        const Affine local = Affine::At(bone.position) * Affine::Turn(bone.rotate) * Affine::Stretch(bone.scale);
        const int parent = rig.ParentOf(i);
        // The parent's matrix is ready, since the rig puts parents before children.
        boneToRoot[i] = parent < 0 ? local : boneToRoot[static_cast<std::size_t>(parent)] * local;
    }
    const Affine rootToScreen = view.PlaneOf(*GetNode()) * Affine::Stretch(Vector2(1 / data->pixelsPerUnit));
    for (std::size_t i : rig.PaintOrder()) {
        const BonePose& bone = pose[i];
        if (!bone.sprite)
            continue;
        // A picture that only a clip gives a bone sits on it as it is.
        static const SkeletonData::Attachment asItIs;
        const SkeletonData::Attachment* attachment = data->AttachmentOf(i);
        const SkeletonData::Attachment& on = attachment ? *attachment : asItIs;
        // Read from the right: the picture is scaled, turned, then moved by its offset. If sprite
        // and skeleton both have 100 pixels per unit, the 100 here and the 1/100 in `rootToScreen`
        // cancel out.
        const Affine placed =
            Affine::At(on.offset) * Affine::Turn(on.rotate) * Affine::Stretch(on.scale * bone.sprite->PixelsPerUnit());
        Tint tint = view.tint;
        tint.color = tint.color * bone.tint;
        bone.sprite->Draw(list, rootToScreen * boneToRoot[i] * placed, tint);
    }
}

} // namespace ringpath::engine

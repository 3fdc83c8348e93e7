/*
 * Poses a rig's bones from a clip's timelines. Bind has to run before Apply, since it resolves
 * bone names to the indices that Apply uses, and both pose spans must follow the order of the
 * names given to Bind.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace ringpath::engine {

BonePose BonePose::Blend(const BonePose& from, const BonePose& to, float share)
{
    // A sprite cannot be mixed, so it switches at the middle: a share of 0.49 keeps the first, 0.5
    // takes the second.
    return {LerpUnclamped(from.position, to.position, share), LerpUnclamped(from.rotate, to.rotate, share),
            LerpUnclamped(from.scale, to.scale, share), LerpUnclamped(from.tint, to.tint, share),
            share < 0.5f ? from.sprite : to.sprite};
}

float BoneTimelines::End() const
{
    return std::max({position.End(), rotate.End(), scale.End(), tint.End(), sprite.End()});
}

void AnimationClip::Bind(std::string clipName, std::span<const std::string> boneNames)
{
    name = std::move(clipName);
    boneIndices.clear();
    float lastKey = 0;
    for (const auto& [bone, timelines] : bones) {
        const auto found = std::ranges::find(boneNames, bone);
        Require(found != boneNames.end(), fmt::format("the clip {} moves a bone {} that the rig lacks", name, bone));
        boneIndices.push_back(static_cast<std::size_t>(found - boneNames.begin()));
        lastKey = std::max(lastKey, timelines.End());
    }
    // A clip without a duration lasts until its latest key: timelines ending at 0.8 and 1.2 give
    // 1.2. The event check below relies on this value.
    if (duration <= 0)
        duration = lastKey;
    // Events at the same time keep their given order.
    std::ranges::stable_sort(events, {}, &AnimationEvent::t);
    for (const AnimationEvent& event : events)
        Require(event.t >= 0 && event.t <= duration,
                fmt::format("the event {} of the clip {} lies outside its {} s", event.name, name, duration));
}

void AnimationClip::Apply(std::span<BonePose> pose, std::span<const BonePose> setup, float time) const
{
    std::size_t i = 0;
    for (const auto& [bone, timelines] : bones) {
        // Indices were stored in the iteration order of bones, so changing bones after Bind would
        // pair timelines with wrong indices.
        const std::size_t index = boneIndices[i++];
        BonePose& target = pose[index];
        const BonePose& start = setup[index];
        if (!timelines.position.IsEmpty())
            target.position = start.position + timelines.position.Sample(time);
        if (!timelines.rotate.IsEmpty())
            target.rotate = start.rotate + timelines.rotate.Sample(time);
        if (!timelines.scale.IsEmpty())
            target.scale = start.scale * timelines.scale.Sample(time);
        if (!timelines.tint.IsEmpty())
            target.tint = timelines.tint.Sample(time);
        if (!timelines.sprite.IsEmpty())
            target.sprite = timelines.sprite.Sample(time);
    }
}

} // namespace ringpath::engine

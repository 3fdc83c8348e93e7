/*
 * Joins a rig with the pictures and clips of one body. Loading copies the rig's setup pose, puts
 * the skin's pictures into it and binds the body's own clips to the rig's bone names, so the rig
 * must have been loaded before.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>

namespace ringpath::engine {

RINGPATH_REGISTER(SkeletonData)

void SkeletonData::OnLoaded()
{
    Require(pixelsPerUnit > 0, "pixelsPerUnit must be above 0");
    Require(mix >= 0, "a mix cannot be negative");
    const std::vector<std::string>& bones = rig->BoneNames();
    setupPose = rig->SetupPose();
    attachments.assign(bones.size(), std::nullopt);
    for (const auto& [bone, attachment] : skin) {
        const auto found = std::ranges::find(bones, bone);
        Require(found != bones.end(), fmt::format("the skin dresses a bone {} that {} lacks", bone, rig->Path()));
        const auto index = static_cast<std::size_t>(found - bones.begin());
        // The pose takes just the picture. Its placement stays in the attachment, so a clip that
        // swaps the picture keeps the offset, turn and scale.
        attachments[index] = attachment;
        setupPose[index].sprite = attachment.sprite;
    }
    for (auto clip = clips.begin(); clip != clips.end(); ++clip)
        clip.value().Bind(clip->first, bones);
}

const AnimationClip* SkeletonData::FindClip(std::string_view name) const
{
    // The body's own clips are searched first, so one of them hides a rig clip of the same name.
    for (const auto* list : {&clips, &rig->Clips()})
        if (const auto found = list->find(std::string(name)); found != list->end())
            return &found->second;
    return nullptr;
}

const AnimationClip& SkeletonData::Clip(std::string_view name) const
{
    const AnimationClip* clip = FindClip(name);
    if (!clip)
        throw Error(fmt::format("{} has no animation called {}", Path(), name));
    return *clip;
}

} // namespace ringpath::engine

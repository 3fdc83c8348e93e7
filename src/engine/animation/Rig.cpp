/*
 * Turns the loaded bones into arrays of names, parents and setup poses that share one index per
 * bone, then resolves the draw order and the clips against them. The names must be complete before
 * those two steps, as both look bones up by name.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

namespace ringpath::engine {

RINGPATH_REGISTER(Rig)

std::size_t Rig::IndexOf(std::string_view bone, std::string_view usedBy) const
{
    const auto found = std::ranges::find(boneNames, bone);
    Require(found != boneNames.end(), fmt::format("{} names a bone {} that comes before it nowhere", usedBy, bone));
    return static_cast<std::size_t>(found - boneNames.begin());
}

void Rig::OnLoaded()
{
    Require(!bones.empty(), "a rig needs a bone");
    boneNames.clear();
    parents.clear();
    setupPose.clear();
    for (const Bone& bone : bones) {
        Require(!bone.name.empty(), "every bone needs a name");
        Require(std::ranges::find(boneNames, bone.name) == boneNames.end(),
                fmt::format("two bones are called {}", bone.name));
        // Looked up before the bone's own name is added, so naming itself or a later bone throws.
        // Every parent's index is thus below its child's, and one forward pass can compose the
        // tree.
        parents.push_back(bone.parent.empty() ? -1 : static_cast<int>(IndexOf(bone.parent, bone.name)));
        boneNames.push_back(bone.name);
        setupPose.push_back({bone.position, bone.rotate, bone.scale});
    }

    paintOrder.clear();
    for (const std::string& bone : drawOrder) {
        const std::size_t index = IndexOf(bone, "the draw order");
        Require(std::ranges::find(paintOrder, index) == paintOrder.end(),
                fmt::format("the draw order names {} twice", bone));
        paintOrder.push_back(index);
    }
    // With bones a, b and c and a draw order of just c, the paint order becomes 2, 0, 1.
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (std::ranges::find(paintOrder, i) == paintOrder.end())
            paintOrder.push_back(i);

    for (auto clip = clips.begin(); clip != clips.end(); ++clip)
        clip.value().Bind(clip->first, boneNames);
}

} // namespace ringpath::engine

#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Asset.h"

namespace ringpath::engine {

/// A tree of bones that many bodies share, such as the biped's, with the order in which their pictures are painted
/// and the clips that suit any body on it. Lengths are in the skeleton's pixels, y up.
class Rig : public Asset {
public:
    struct Bone {
        std::string name;
        /// Empty for a root. A parent comes before its children.
        std::string parent;
        Vector2 position;
        float rotate = 0;
        Vector2 scale{1};

        RINGPATH_RECORD(Bone, name, parent, position, rotate, scale)
    };

    const std::vector<std::string>& BoneNames() const { return boneNames; }
    /// -1 for a root.
    int ParentOf(std::size_t bone) const { return parents[bone]; }
    /// Indices of bones, back to front.
    const std::vector<std::size_t>& PaintOrder() const { return paintOrder; }
    /// Without pictures.
    const std::vector<BonePose>& SetupPose() const { return setupPose; }
    const OrderedMap<std::string, AnimationClip>& Clips() const { return clips; }

private:
    void OnLoaded() override;
    std::size_t IndexOf(std::string_view bone, std::string_view usedBy) const;

    std::vector<Bone> bones;
    /// Bones that are left out are painted after these, in their own order.
    std::vector<std::string> drawOrder;
    OrderedMap<std::string, AnimationClip> clips;

    std::vector<std::string> boneNames;
    std::vector<int> parents;
    std::vector<std::size_t> paintOrder;
    std::vector<BonePose> setupPose;

    RINGPATH_FIELDS(Rig, Asset, bones, drawOrder, clips)
};

} // namespace ringpath::engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace ringpath::engine {
class Node;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

class BuildingCard;

/// How the tutorial's guide finds what a step points at, by the names that the screens give their objects: a control
/// of an open screen, an object of the expedition map or the hero, or a building card of the base; and how it labels
/// and frames what it found. Every search looks at the scene as it is now and keeps nothing.
class DialogueGuideTargets {
public:
    /// The hint's word for a target name; a name without one is its own label.
    static std::string DisplayName(std::string_view targetName);
    /// The control that a target name stands for: the dedicated searches of the fixed names and prefixes, else the
    /// first object of an open screen whose name contains it. None when nothing fits.
    static Ref<RectTransform> FindControl(std::string_view targetName);
    /// The hero for "MapEntrance", the first block of its kind for "ItemBox", "ResourcePoint", "SubMapEntry" and
    /// "EnemyCamp"; none for any other name, or without a map.
    static Ref<Node> FindMapObject(std::string_view targetName);
    /// The first card of the scene whose building has exactly that name.
    static Ref<BuildingCard> FindBuildingCard(std::string_view buildName);

    /// What stands right beside a target's hole and must stay in sight with it, so that the hint keeps clear of it
    /// as of the hole: over the hero's charge, its health bar with its name and buff labels. Empty for other targets.
    static std::vector<Ref<RectTransform>> KeptInSight(std::string_view targetName);
    /// Where the hint stands for a hole of that centre and size, inside a parent of `parentSize` that shares the
    /// mask's centre: above the hole, below it when the top edge is too near, and never past the sides.
    static Vector2 HintPosition(Vector2 holeCenter, Vector2 holeSize, Vector2 parentSize, float hintPreferredWidth);
    /// How far the dialogue box rises over its usual place so that it leaves the target free.
    static float BoxRaise(std::string_view targetName);
    /// The hole's scale `elapsed` real seconds after a target was found: from `HoleIntroScale` down to 1
    /// over `HoleIntroSeconds`, smoothly.
    static float IntroScale(float elapsed);
};

} // namespace ringpath::game

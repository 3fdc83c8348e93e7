#pragma once

#include "engine/core/Enum.h"

namespace ringpath::game {

/// The release templates of the library "PrefabLibrary/skillReleases", each entry named after its member.
enum class SkillReleasePrefabName {
    customSkillRelease = 0,
    targetSkillRelease = 1,
    arrowSkillRelease = 2,
    fireballSkillRelease = 3,
};
RINGPATH_ENUM(SkillReleasePrefabName, customSkillRelease, targetSkillRelease, arrowSkillRelease, fireballSkillRelease)

} // namespace ringpath::game

#pragma once

#include "engine/core/Fields.h"

#include <string>

namespace ringpath::game {

/// Which skill a body starts with, by the name of its template, and how far it is upgraded.
struct SkillData {
    std::string skillName;
    int upgrade = 0;

    RINGPATH_RECORD(SkillData, skillName, upgrade)
};

} // namespace ringpath::game

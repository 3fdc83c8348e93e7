#include "check/Check.h"
#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/skills/Skill.h"
#include "game/config/PrefabManager.h"

namespace ringpath::check {

using namespace game;

/// A body fights only with the skills that it names and the skill folder has; one that is not there is passed over
/// with a warning, and the monster fights without it.
RINGPATH_CHECK(EveryBodysSkillIsThere)
{
    PrefabManager::LoadPrefabs();
    const auto& skills = PrefabManager::skills();
    for (const auto& [name, template_] : PrefabManager::bodyPrefabs())
        if (const Ref<Body> body = template_->Get<Body>())
            for (const SkillData& skill : body->defaultSkillList) {
                const auto found = skills.find(skill.skillName);
                if (!skill.skillName.empty() && (found == skills.end() || !found->second->Get<Skill>()))
                    Log::Error("Body/{}: no skill in Skill/ is named {}", name, skill.skillName);
            }
}

} // namespace ringpath::check

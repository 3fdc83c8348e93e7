#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Vector.h"
#include "game/combat/messages/DamageKind.h"
#include "game/combat/skills/SkillReleasePrefabName.h"

#include <memory>
#include <optional>
#include <vector>

namespace ringpath::engine {
class Node;
}

namespace ringpath::game {

class Body;
class Character;
class Skill;
class SkillRelease;
enum class DamagePropertyType;
struct AttackDamageMessage;

/// The parameter block that describes one release; skills, thorns and equipment effects fill one and hand it to the
/// pool, which copies it into the release. A value-initialised block strikes for nothing, at once and nowhere.
struct CustomSkillReleaseData {
    int camp = 0;
    Ref<Body> fromBody;
    Ref<Character> fromCharacter;
    Ref<Skill> fromSkill;
    float damage = 0;
    /// None keeps the release's own, empty list.
    std::optional<std::vector<DamagePropertyType>> damagePropertyTypes;
    int depth = 0;
    game::真实伤害类型 真实伤害类型 = game::真实伤害类型::普通伤害;
    float 额外暴击概率增加 = 0;
    float armorPenetration = 0;
    Callback<void(Ref<Body>)> onTriggerEnemy;
    Callback<void(Ref<Body>, const std::shared_ptr<AttackDamageMessage>&)> onAttackEnemy;
    Callback<void(Ref<Body>)> onTriggerFriend;
    Callback<void(Ref<Body>, Ref<SkillRelease>)> onAttackFriend;
    /// The hit's graphic effect, called by the hit pipeline once the hit is applied.
    Callback<void(Ref<Body>, Ref<SkillRelease>)> effectFuncOnAttackEnemy;
    /// For an enemy that a touch-only release meets.
    Callback<void(Ref<Body>)> effectFuncOnTriggerEnemy;
    /// The hit's sound, called after the graphic effect.
    Callback<void(Ref<Body>)> soundEffectFuncOnAttackEnemy;
    /// Called once, at the end of the set-up.
    Callback<void(Ref<SkillRelease>)> soundEffectOnRelease;
    /// Called whenever the release goes down.
    Action onDown;
    /// Counted as already struck; a body listed twice is an error.
    std::vector<Ref<Body>> ignoreBody;
    /// None leaves the release under the pool's root.
    Ref<Node> parent;
    Vector3 worldPosition{0};
    /// Seconds of game time.
    float lifeTime = 0;
    float triggerInterval = 0;
    /// Called first in the set-up.
    Callback<void(Ref<SkillRelease>)> triggerBuildAction;
    /// `customSkillRelease` (0) lets the pool's operation choose its default.
    SkillReleasePrefabName skillReleasePrefabName = SkillReleasePrefabName::customSkillRelease;
    Vector3 scale{0};
};

} // namespace ringpath::game

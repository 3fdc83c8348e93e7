/*
 * Sets up a release from its parameter block and decides what each touched body gets. Init copies
 * the block and readies the node, the repeat check and the colliders. Enter and stay contacts both
 * lead to TriggerEnterTransform, which relies on the repeat check to space out hits, then sorts
 * bodies by camp. Its result tells subclasses such as the bullet whether an enemy was hit.
 */
#include "game/combat/skills/CustomSkillRelease.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/combat/Body.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(CustomSkillRelease)

void CustomSkillRelease::Down()
{
    SkillRelease::Down();
    // Subscribers last for one use; a release taken out again starts with none.
    uGetAttack.Clear();
}

void CustomSkillRelease::Init(const CustomSkillReleaseData& data)
{
    customSkillReleaseData = data;
    const Ref<Node> node = GetNode();
    if (data.parent) {
        node->SetParent(data.parent, Keep::Local);
        node->SetLocalPosition(Vector3(0));
        node->SetLocalScale(Vector3(1));
        node->SetLocalEuler(Vector3(0));
    }
    node->SetPosition(data.worldPosition);
    startTime = Time::Now();
    lifeTime = data.lifeTime;
    repeatCheck.interval = data.triggerInterval;
    // Runs before the fields below are filled, so what it writes to `camp`, `damage` or the scale
    // is overwritten.
    data.triggerBuildAction(this);
    onDown = data.onDown;

    camp = data.camp;
    fromBody = data.fromBody;
    fromCharacter = data.fromCharacter;
    fromSkill = data.fromSkill;
    depth = data.depth;
    真实伤害类型 = data.真实伤害类型;
    damage = data.damage;
    interval = data.triggerInterval;
    if (data.damagePropertyTypes)
        damagePropertyTypes = *data.damagePropertyTypes;
    _lastPosition = node->Position();
    node->SetLocalScale(data.scale);
    for (const Ref<Collider2D>& collider : node->GetAllInChildren<Collider2D>(Search::IncludeInactive))
        collider->SetEnabled(true);
    repeatCheck.interval = interval;
    // Cleared before the ignored bodies go in, or they would be struck after all.
    repeatCheck.Clear();
    for (const Ref<Body>& ignored : data.ignoreBody)
        repeatCheck.Add(ignored);

    onTriggerEnemy = data.onTriggerEnemy;
    onAttackEnemy = data.onAttackEnemy;
    onTriggerFriend = data.onTriggerFriend;
    onAttackFriend = data.onAttackFriend;
    额外暴击概率增加 = data.额外暴击概率增加;
    armorPenetration = data.armorPenetration;
    data.soundEffectOnRelease(this);
    for (const Ref<Collider>& collider : node->GetAllInChildren<Collider>(Search::IncludeInactive))
        collider->SetTrigger(true);
}

bool CustomSkillRelease::TriggerEnter(Ref<Collider> sender)
{
    return sender && TriggerEnterTransform(sender->GetNode());
}

bool CustomSkillRelease::TriggerEnterTransform(Ref<Node> sender)
{
    if (!sender || sender->GetLayer() != Layer::Body)
        return false;
    const Ref<Body> body = sender->Get<Body>();
    // The repeat check comes before the camp test, so it limits the friend callbacks too.
    if (!body || !body->IsActiveLife() || repeatCheck(body))
        return false;
    const bool touchOnly =
        std::ranges::find(damagePropertyTypes, DamagePropertyType::TriggerOnly) != damagePropertyTypes.end();
    if (body->Camp() == camp) {
        onTriggerFriend(body);
        if (!touchOnly)
            onAttackFriend(body, this);
        return false;
    }
    onTriggerEnemy(body);
    if (touchOnly) {
        customSkillReleaseData.effectFuncOnTriggerEnemy(body);
        return true;
    }
    uGetAttack(body);
    const std::shared_ptr<AttackDamageMessage> msg = body->GetAttack(
        this, customSkillReleaseData.effectFuncOnAttackEnemy, customSkillReleaseData.soundEffectFuncOnAttackEnemy);
    // No message means no hit: `onAttackEnemy` stays silent and a bullet keeps its pierce.
    if (!msg)
        return false;
    onAttackEnemy(body, msg);
    return true;
}

float CustomSkillRelease::timeRatio() const
{
    // Not clamped: with a life of 2, it is 0.25 after 0.5 seconds and 1.5 after 3.
    return lifeTime > 0 ? (Time::Now() - startTime) / lifeTime : 1;
}

} // namespace ringpath::game

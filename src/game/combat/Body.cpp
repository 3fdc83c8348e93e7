/*
 * Runs a fighter's movement, buffs, skills, death and way off the field, reading health and camp
 * from its Character and passing state changes to its Battle. Init sets up the Character and then
 * fills the skill slots. Death first tries a revival, then raises its events around the dead mark
 * and goes on to DestroySelf, which throws the body away or hides it. Event handlers run in the
 * middle of several methods and may change the buffs, so AddBuff looks its entry up again after
 * them.
 */
#include "game/combat/Body.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "framework/timing/UpdateEx.h"
#include "game/combat/Battle.h"
#include "game/combat/Character.h"
#include "game/combat/GameSpeedController.h"
#include "game/combat/buffs/Buff.h"
#include "game/combat/buffs/BuffEx.h"
#include "game/combat/buffs/FoodBuff.h"
#include "game/combat/screens/BuffTextManager.h"
#include "game/combat/skills/Skill.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/story/dialogue/DialogueSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ringpath::game {

RINGPATH_REGISTER(Body)

namespace {

/// The enemy whose death ends the village chapter with its own scene in place of the hit-stop.
constexpr std::string_view VillageChief = "石溪村长";
constexpr float FlyDistance = 3;
constexpr float FlyArc = 1.5f;

} // namespace

Body::Body() = default;
Body::~Body() = default;

Ref<Character> Body::character() const
{
    if (!keptCharacter)
        keptCharacter = GetNode()->Get<Character>();
    return keptCharacter;
}

Ref<Battle> Body::battle() const
{
    return GetNode()->Get<Battle>();
}

const std::string& Body::BodyName() const
{
    return GetNode()->Name();
}

int Body::Camp() const
{
    return character()->Camp;
}

float Body::MaxHealth() const
{
    return character()->data.MaxHealth();
}

float Body::CurrentHealth() const
{
    return character()->Health();
}

float Body::HealthRatio() const
{
    return character()->HealthRatio();
}

float Body::CurrentShield() const
{
    return character()->Shield.Value();
}

Vector3 Body::footPosition() const
{
    return GetNode()->Position();
}

Vector3 Body::gravityCenterPosition() const
{
    const Ref<CapsuleCollider> capsule = GetNode()->Get<CapsuleCollider>();
    return footPosition() + Vector3(0, capsule ? capsule->center.y : 0, 0);
}

Vector3 Body::headPosition() const
{
    const Ref<CapsuleCollider> capsule = GetNode()->Get<CapsuleCollider>();
    // A capsule is never shorter than its two caps.
    const float height = capsule ? std::max(capsule->height, 2 * capsule->radius) * std::abs(GetNode()->Scale().y) : 0;
    // Height 1 and radius 0.6 count as 1.2, and at scale 2 that puts the head 1.2 above the
    // centre. Without a capsule, head, centre and foot are the same point.
    return gravityCenterPosition() + Vector3(0, height / 2, 0);
}

Ref<Node> Body::view() const
{
    return GetNode()->Find("view");
}

void Body::Init(int camp, CharacterData characterData)
{
    foodBuffs.clear();
    buffList.clear();
    healOnBattleEndPercent = 0;
    // Cleared before the scaling below, so Init ends at the normal size; a boss needs the flag set
    // afterwards and ApplySceneScale called again.
    isBoss = false;
    equippedItems.clear();
    character()->Init(camp, std::move(characterData));
    // The slot is the place in the list, so a skipped entry leaves a gap and the later ones keep
    // their numbers.
    for (int index = 0; index < static_cast<int>(defaultSkillList.size()); ++index)
        AddSkill(defaultSkillList[index], index);
    ApplySceneScale();
}

void Body::ApplySceneScale()
{
    GetNode()->SetLocalScale(isBoss ? SceneScaleBoss : SceneScaleNormal);
}

void Body::ApplyBattleScale()
{
    GetNode()->SetLocalScale(BattleScale);
}

void Body::SetFaceRight(bool faceRight)
{
    isFaceRight = faceRight;
    MOnSetFaceRight(faceRight);
}

void Body::OnBattleEnd()
{
    if (!IsActiveLife() || healOnBattleEndPercent <= 0)
        return;
    const float health = CurrentHealth();
    // A share of the maximum that stops at the maximum: with 200 and 10 percent, health 150 goes
    // to 170, while 190 goes to 200 and is logged as 10.
    const float healed = std::min(MaxHealth(), health + MaxHealth() * healOnBattleEndPercent / 100);
    if (healed - health <= 0)
        return;
    character()->data.SetHealth(healed);
    Log::Info("💚 {} 战斗结束恢复：{:.0f} 生命（{}%最大生命）", BodyName(), healed - health, healOnBattleEndPercent);
}

std::shared_ptr<AttackDamageMessage> Body::GetAttack(Ref<SkillRelease> sender, GraphicEffect graphicEffect,
                                                     SoundEffect soundEffect)
{
    if (!OnGetAttack)
        return nullptr;
    return OnGetAttack(sender, std::move(graphicEffect), std::move(soundEffect));
}

void Body::StateChange(HeroState last, HeroState target)
{
    OnStateChange(last, target);
}

void Body::CallSkillRelease(Ref<Skill> skill, const std::string& animName, float skillAnimLifeTime, float trackTime)
{
    OnSkillRelease(this, skill, animName, skillAnimLifeTime, trackTime);
}

void Body::AddStiff(IStiffFrom* stiff)
{
    const Ref<Battle> own = battle();
    // Stiffness first breaks a living body out of Special, and the flag of that state goes with
    // it; only then is the source passed on.
    if (own && own->currentState() == HeroState::Special && IsActiveLife()) {
        own->ForcedSwitchState(HeroState::Idle);
        own->SetCurrentStateSpecialFlag("");
    }
    OnAddStiff(stiff);
}

Vector3 Body::EllipticalClamp(Vector3 v)
{
    // Maps the input square onto a disc, so that diagonals are no faster: (1, 0, 1) becomes about
    // (0.71, 0, 0.71), of length 1, while (1, 0, 0) stays as it is. x and z must lie between -1
    // and 1.
    return {v.x * std::sqrt(1 - v.z * v.z / 2), 0, v.z * std::sqrt(1 - v.x * v.x / 2)};
}

Vector3 Body::GetForceForSpeed(Vector3 speed, const Rigidbody& rigidBody)
{
    // The force that holds a speed against drag. With drag 5, mass 2 and a step of 0.02 the
    // divisor is (0.2 - 0.02) / 2 = 0.09, so speed 3 needs about 33.3. Drag must be above zero and
    // below 1 / step.
    return speed / ((1 / rigidBody.drag - Time::fixedStep) / rigidBody.mass);
}

void Body::OnMoveHold(Vector3 dir)
{
    mOnMoveHold(dir);
    const Vector3 clamped = EllipticalClamp(dir);
    // A negative dot product means that the input points against the present direction, which
    // calls for the turning time.
    const float easing = glm::dot(clamped, smoothedMoveDir) >= 0 ? moveEasingTime : turnAroundEasingTime;
    // The share of the gap closed in this step: a step of 0.02 with an easing time of 0.1 closes a
    // fifth. An easing time shorter than the step gives 1, a jump straight to the input.
    const float t = std::clamp(Time::fixedStep / easing, 0.0f, 1.0f);
    smoothedMoveDir += (clamped - smoothedMoveDir) * t;
    const Ref<Rigidbody> rigidBody = GetNode()->Get<Rigidbody>();
    if (const Ref<ConstantForce> force = GetNode()->Get<ConstantForce>(); rigidBody && force)
        force->force = GetForceForSpeed(smoothedMoveDir * MoveSpeed, *rigidBody);
    // Facing follows the input and not the eased direction, so the body turns at once while it
    // still slides the old way. Input with almost no sideways part keeps the facing.
    if (std::abs(clamped.x) > 0.001f && (clamped.x > 0) != isFaceRight)
        SetFaceRight(clamped.x > 0);
}

void Body::OnMoveUp()
{
    mOnMoveUp();
    // Both have to go: a force left on would set the body moving again, and a velocity left on
    // would let it slide until drag stopped it.
    if (const Ref<Rigidbody> rigidBody = GetNode()->Get<Rigidbody>())
        rigidBody->velocity = Vector3(0);
    if (const Ref<ConstantForce> force = GetNode()->Get<ConstantForce>())
        force->force = Vector3(0);
}

void Body::Death()
{
    if (IsDead()) {
        Log::Warning("Already dead");
        return;
    }
    // A revival returns before the events below, so death listeners hear nothing of it.
    if (death.TryRevive(this)) {
        Log::Info("复活");
        return;
    }
    if (const Ref<Battle> own = battle())
        own->SetCurrentStateSpecialFlag("");
    // Handlers of uOnDeath run before the dead mark is set, those of mOnDeath and
    // mOnDeathCallMakeKill after it.
    uOnDeath(this);
    death.MarkDead();
    if (Camp() != Character::PlayerCamp) {
        if (BodyName() == VillageChief) {
            if (DialogueSystem* dialogues = DialogueSystem::Instance())
                dialogues->ShowVillageChiefEnding(nullptr);
        } else if (const Ref<GameSpeedController> speed = GameSpeedController::Instance()) {
            speed->TriggerKillHitStop(isBoss);
        }
    }
    mOnDeath(this);
    mOnDeathCallMakeKill(this);
    DestroySelf(false);
}

void Body::DestroySelf(bool)
{
    if (const Ref<Character> own = character())
        own->HideHealthUI();
    // Other camps fly off and are destroyed at the end of that. The player's side vanishes at
    // once, and its node follows after a delay unless keepAfterDeath holds on to it.
    if (Camp() != Character::PlayerCamp) {
        StartFlyAway();
    } else {
        GetNode()->SetActive(false);
        if (!keepAfterDeath)
            framework::UpdateEx::DelayRun(PlayerSideDestroyDelay, {this, [this] { GetNode()->Destroy(); }});
    }
    OnDestroySelf();
}

void Body::Revive()
{
    if (const Ref<Battle> own = battle())
        own->ForcedSwitchState(HeroState::Idle);
}

void Body::FreezeAnimation()
{
    if (const Ref<SkeletonAnimation> skeleton = GetNode()->GetInChildren<SkeletonAnimation>(Search::IncludeInactive))
        skeleton->timeScale = 0;
}

void Body::StartFlyAway()
{
    FreezeAnimation();
    const Ref<Node> node = GetNode();
    // The starting pose is kept because StepFlyAway works out each frame from it and t alone, so
    // no error adds up. The direction is straight up unless a hero gives a better one.
    flight = {node->Position(), Vector3(0, 1, 0), node->LocalScale(), node->LocalRotation(), 0};
    if (const Ref<Hero> hero = World::Find<Hero>()) {
        Vector3 away = flight.start - hero->GetNode()->Position();
        away.y = 0;
        // Closer than 0.1 to the hero there is no usable direction, and the body goes straight up.
        // Otherwise 1 outwards and 1.5 up are normalised to about 0.55 and 0.83.
        if (glm::dot(away, away) > 0.01f)
            flight.direction = glm::normalize(glm::normalize(away) + Vector3(0, 1.5f, 0));
    }
    Random& random = Rng::Cosmetic();
    flight.spin = random.Range(720.0f, 1080.0f);
    if (random.Value() <= 0.5f)
        flight.spin = -flight.spin;

    framework::UpdateEx::Node request;
    request.timeLength = FlyAwayTime;
    request.updateAction = {this, &Body::StepFlyAway};
    request.afterAction = {this, [this] {
                               GetNode()->SetActive(false);
                               framework::UpdateEx::DelayRun(HiddenBeforeDestroy,
                                                             {this, [this] { GetNode()->Destroy(); }});
                           }};
    framework::UpdateEx::Add(request);
}

void Body::StepFlyAway(float t)
{
    // Fast at first, then slowing: at t = 0.5 this is 1 - 0.125 = 0.875, so the body is 2.625 of
    // its 3 units along. The sine adds its full 1.5 of height there and nothing at either end.
    const float eased = 1 - std::pow(1 - t, 3.0f);
    const Ref<Node> node = GetNode();
    node->SetPosition(flight.start + flight.direction * (FlyDistance * eased) +
                      Vector3(0, FlyArc * std::sin(std::numbers::pi_v<float> * t), 0));
    node->SetLocalRotation(flight.rotation * FromEuler(Vector3(0, 0, t * flight.spin)));
    // Full size up to t = 0.3, then a shrink that speeds up: t = 0.65 gives 0.5, squared 0.25,
    // which leaves three quarters of the size; t = 1 leaves nothing.
    const float shrink = std::clamp((t - 0.3f) / 0.7f, 0.0f, 1.0f);
    node->SetLocalScale(flight.scale * (1 - std::min(shrink * shrink, 1.0f)));
}

Ref<Buff> Body::AddBuff(Ref<Body> bodyFrom, BuffID buffID, int level, float lifeTime, float damage,
                        BuffAction OnSetTimeBefore, bool showMsg, bool showUIIcon, int maxLevel,
                        BuffAction onCreateBuff)
{
    if (!IsActiveLife())
        return nullptr;
    uOnAddBuff(buffID);
    if (bodyFrom)
        bodyFrom->uOnMakeBuff(buffID, this);

    // An ID is listed at most once: adding it again makes no new buff and refreshes the one there
    // through ReFlush.
    const bool firstAdd = !buffList.contains(buffID);
    if (firstAdd) {
        if (const Ref<Buff> made = BuffEx::CreateBuff(this, buffID, lifeTime, damage)) {
            buffList[buffID] = made;
            onCreateBuff(made);
            mOnCreateBuff(made);
        }
    }
    const auto stored = buffList.find(buffID);
    if (stored == buffList.end())
        return nullptr;
    const Ref<Buff> buff = stored->second;
    // The entry outlived its buff; with it gone, the next AddBuff can create the buff afresh.
    if (!buff) {
        buffList.erase(stored);
        return nullptr;
    }
    if (firstAdd) {
        buff->OnAdd();
        buff->showUI = showUIIcon;
    }
    // Zero or less keeps the buff's own limit. It is set ahead of ReFlush, so the limit is in
    // place when the level arrives.
    if (maxLevel > 0)
        buff->maxLevel = maxLevel;
    if (!buffList.contains(buffID)) {
        Log::Error("没有Buff： " + EnumName(buffID));
        return buff;
    }
    if (!buff)
        return nullptr;
    OnSetTimeBefore(buff);
    buff->ReFlush(bodyFrom, level, lifeTime, damage);
    mOnAddBuff(buffID, buff);
    // ReFlush or a handler may have removed the buff; the checks keep later listeners from being
    // told of one that is gone.
    if (!buffList.contains(buffID))
        return nullptr;
    if (bodyFrom)
        bodyFrom->mOnMakeBuff(buffID, buff, this);
    if (!buffList.contains(buffID))
        return nullptr;
    buff->showUI = showUIIcon;
    if (const Ref<BuffTextManager> texts = BuffTextManager::Instance(); texts && showMsg)
        texts->ShowBuffAdded(this, buffID, level);
    return GetBuff(buffID);
}

void Body::RemoveBuff(BuffID buffID)
{
    const auto stored = buffList.find(buffID);
    if (stored == buffList.end())
        return;
    if (const Ref<BuffTextManager> texts = BuffTextManager::Instance())
        texts->ShowBuffRemoved(this, buffID);
    const Ref<Buff> buff = stored->second;
    if (buff) {
        buff->OnRemove();
        buff->DestroySelf();
    }
    // By key and not by `stored`, since OnRemove may have changed the list. The buff is still
    // listed during OnRemove and no longer when the event runs.
    buffList.erase(buffID);
    mOnRemoveBuff(buffID, buff);
}

Ref<Buff> Body::GetBuff(BuffID buffID) const
{
    const auto stored = buffList.find(buffID);
    return stored == buffList.end() ? nullptr : stored->second;
}

bool Body::TryGetBuff(BuffID buffID, Ref<Buff>& buff) const
{
    buff = GetBuff(buffID);
    // Tells whether the ID is listed, which is not the same as a live handle in `buff`.
    return buffList.contains(buffID);
}

void Body::RegisterFoodBuff(Ref<FoodBuff> buff)
{
    if (std::ranges::find(foodBuffs, buff) == foodBuffs.end())
        foodBuffs.push_back(buff);
}

void Body::UnregisterFoodBuff(Ref<FoodBuff> buff)
{
    std::erase(foodBuffs, buff);
}

int Body::MeatFoodBuffCount() const
{
    return static_cast<int>(
        std::ranges::count_if(foodBuffs, [](const Ref<FoodBuff>& each) { return each && each->isMeat; }));
}

void Body::AddSkill(const SkillData& skillData, int index)
{
    if (skillData.skillName.empty())
        return;
    // A second skill in a taken slot would be left under the body where nobody can press or remove it.
    if (skills.contains(index)) {
        Log::Error("[Body] {} 的技能 {} 无法放入已占用的第 {} 格，已跳过", BodyName(), skillData.skillName, index);
        return;
    }
    const auto& templates = PrefabManager::skills();
    const auto found = templates.find(skillData.skillName);
    if (found == templates.end() || !found->second || !found->second->Get<Skill>()) {
        Log::Warning("[Body] {} 未找到技能: {}", BodyName(), skillData.skillName);
        return;
    }
    // Nothing is copied before name, slot and template have passed, so a refused skill leaves no
    // stray node.
    const Ref<Node> copy = Instantiate(found->second, GetNode(), Keep::Local);
    copy->SetName(skillData.skillName);
    const Ref<Skill> skill = copy->Get<Skill>();
    // In its slot before OnInit and OnAdd, so that SkillIndex already finds it there.
    skills[index] = skill;
    skill->OnInit(skillData);
    skill->OnAdd(index, this);
    copy->SetLocalPosition(Vector3(0));
    OnAddSkill(skill, index);
}

void Body::RemoveSkill(int index)
{
    const auto stored = skills.find(index);
    if (stored == skills.end())
        return;
    // Kept past the erase: listeners get the skill when its slot is already free, and the node is
    // destroyed only after them.
    const Ref<Skill> skill = stored->second;
    if (skill)
        skill->OnRemove();
    skills.erase(index);
    OnRemoveSkill(skill, index);
    if (skill)
        skill->GetNode()->Destroy();
}

int Body::SkillIndex(Ref<Skill> skill) const
{
    // The key rather than the position: a skill of the list that could not be made leaves its index empty.
    for (const auto& [index, each] : skills)
        if (each == skill)
            return index;
    return -1;
}

bool Body::SkillDown(int index, const std::vector<Ref<Body>>& target, float& skillHoldTime)
{
    skillHoldTime = 0;
    const Ref<Skill> skill = skills.at(index);
    if (skill->isSkillDown)
        return false;
    // Set before the call, so the skill counts as pressed inside OnSkillDown; a refusal takes it
    // back and the next press can try again.
    skill->isSkillDown = true;
    if (skill->OnSkillDown(target, skillHoldTime))
        return true;
    skill->isSkillDown = false;
    return false;
}

void Body::SkillHold(int index, const std::vector<Ref<Body>>& target)
{
    const Ref<Skill> skill = skills.at(index);
    // A hold that comes without a press does the press first.
    if (!skill->isSkillDown) {
        skill->isSkillDown = true;
        float ignored = 0;
        skill->OnSkillDown(target, ignored);
    }
    skill->OnSkillHold(target);
    OnSkillHold(index, skill, target);
}

void Body::SkillUp(int index)
{
    const Ref<Skill> skill = skills.at(index);
    if (!skill->isSkillDown)
        return;
    skill->isSkillDown = false;
    skill->OnSkillUp();
    OnSkillUp(skill);
}

void Body::AllSkillUp()
{
    // Releases only pressed skills, and without the OnSkillUp event that SkillUp raises.
    for (const auto& [index, skill] : skills) {
        if (skill && skill->isSkillDown) {
            skill->isSkillDown = false;
            skill->OnSkillUp();
        }
    }
}

void Body::RegisterTempEffect(const std::string& key, const std::string& description, int remainingRounds)
{
    tempEffects[key] = {key, description, remainingRounds};
}

void Body::UpdateTempEffectRounds(const std::string& key, int remainingRounds)
{
    // An unknown key is ignored, and 0 rounds do not remove the entry; UnregisterTempEffect does
    // that.
    if (auto found = tempEffects.find(key); found != tempEffects.end())
        found.value().remainingRounds = remainingRounds;
}

void Body::UnregisterTempEffect(const std::string& key)
{
    tempEffects.erase(key);
}

} // namespace ringpath::game

#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Ordered.h"
#include "engine/core/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "framework/component/QorBehaviour.h"
#include "framework/values/MultiBool.h"
#include "game/combat/Death.h"
#include "game/combat/HeroState.h"
#include "game/combat/buffs/BuffID.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillData.h"
#include "game/combat/stats/CharacterData.h"
#include "game/effects/EnemyEquipmentData.h"

#include <string>
#include <vector>

namespace ringpath::game {

class Battle;
class IStiffFrom;

class Buff;
class FoodBuff;
class Character;
class Skill;
class SkillRelease;

/// The actor of every combatant, on the map and in battle: the one object through which the rest of the game
/// addresses it. It sits beside its `Character` and `Battle`, keeps the body's events and flags, and runs its death.
class Body : public framework::QorBehaviour {
public:
    static constexpr float SceneScaleNormal = 1.3f;
    static constexpr float SceneScaleBoss = 1.5f;
    static constexpr float BattleScale = 1.0f;
    static constexpr float moveEasingTime = 0.03f;
    static constexpr float turnAroundEasingTime = 0.06f;
    static constexpr float MoveSpeed = 2;
    static constexpr float FlyAwayTime = 0.8f;
    static constexpr float HiddenBeforeDestroy = 0.5f;
    static constexpr float PlayerSideDestroyDelay = 1.0f;

    /// What a skill or an effect shows in the health bar; its owner counts the rounds.
    struct TempEffectDisplay {
        std::string key;
        std::string description;
        int remainingRounds = 0;
    };

    Body();
    ~Body() override;

    /// The sibling components: the character is kept once found, the battle component looked up again once gone.
    Ref<Character> character() const;
    Ref<Battle> battle() const;

    /// The node's name, which the body controller sets to the template's.
    const std::string& BodyName() const;
    int Camp() const;
    float MaxHealth() const;
    float CurrentHealth() const;
    float HealthRatio() const;
    float CurrentShield() const;
    bool isFullHealth() const { return MaxHealth() - CurrentHealth() < 0.001f; }
    bool IsDead() const { return death.IsDead(); }
    bool IsActiveLife() const { return death.IsActiveLife(); }

    Vector3 footPosition() const;
    /// Raised by the capsule's centre, unscaled.
    Vector3 gravityCenterPosition() const;
    /// Raised again by half the capsule's height in the world.
    Vector3 headPosition() const;
    /// The child "view", when the template has one.
    Ref<Node> view() const;

    /// Prepares a body just made from a template: clears what the template carried, gives it the data and camp,
    /// and the map's scale.
    virtual void Init(int camp, CharacterData characterData);
    void ApplySceneScale();
    void ApplyBattleScale();
    virtual void SetFaceRight(bool faceRight);
    bool IsFaceRight() const { return isFaceRight; }
    /// Heals a share of the maximum health after a won battle, quietly.
    void OnBattleEnd();
    using GraphicEffect = Callback<void(Ref<Body>, Ref<SkillRelease>)>;
    using SoundEffect = Callback<void(Ref<Body>)>;
    /// The entry of a hit through the battle component; null while it has none.
    std::shared_ptr<AttackDamageMessage> GetAttack(Ref<SkillRelease> sender, GraphicEffect graphicEffect,
                                                   SoundEffect soundEffect);
    void StateChange(HeroState last, HeroState target);
    virtual void CallSkillRelease(Ref<Skill> skill, const std::string& animName, float skillAnimLifeTime,
                                  float trackTime);

    /// For a body steered by input: the input eased towards, the force that keeps the speed, and the facing.
    void OnMoveDown(Vector3 dir) { mOnMoveDown(dir); }
    void OnMoveHold(Vector3 dir);
    void OnMoveUp();
    /// Maps the square of the input onto the disc.
    static Vector3 EllipticalClamp(Vector3 v);
    /// The constant force that holds a rigid body at this speed against its drag.
    static Vector3 GetForceForSpeed(Vector3 speed, const Rigidbody& rigidBody);

    /// A stiffness breaks off a special action of a living body.
    virtual void AddStiff(IStiffFrom* stiff);
    virtual void RemoveStiff(IStiffFrom* stiff) { OnRemoveStiff(stiff); }

    /// Catches the death with a revive source, or announces it, reports the kill and takes the body away.
    virtual void Death();
    /// Enemies fly away from the hero; bodies of the hero's side vanish at once.
    void DestroySelf(bool destroyMySaveComponent = false);
    virtual void Revive();
    void FreezeAnimation();

    using BuffAction = Callback<void(Ref<Buff>)>;
    /// Makes the buff of that kind or refreshes the one there with this giver, level, duration and damage. Null when
    /// the body is dead or reviving, when no buff of the kind exists, or when a listener took it off meanwhile.
    Ref<Buff> AddBuff(Ref<Body> bodyFrom, BuffID buffID, int level, float lifeTime, float damage,
                      BuffAction OnSetTimeBefore = nullptr, bool showMsg = true, bool showUIIcon = true,
                      int maxLevel = 0, BuffAction onCreateBuff = nullptr);
    void RemoveBuff(BuffID buffID);
    /// For buffs that changed outside `AddBuff`, so that the health bar follows.
    void InvokeAddBuff(BuffID buffID, Ref<Buff> buff) { mOnAddBuff(buffID, buff); }
    void InvokeRemoveBuff(BuffID buffID, Ref<Buff> buff) { mOnRemoveBuff(buffID, buff); }
    Ref<Buff> GetBuff(BuffID buffID) const;
    Ref<Buff> HasBuff(BuffID buffID) const { return GetBuff(buffID); }
    bool TryGetBuff(BuffID buffID, Ref<Buff>& buff) const;

    void RegisterFoodBuff(Ref<FoodBuff> buff);
    void UnregisterFoodBuff(Ref<FoodBuff> buff);
    const std::vector<Ref<FoodBuff>>& GetFoodBuffs() const { return foodBuffs; }
    int FoodBuffCount() const { return static_cast<int>(foodBuffs.size()); }
    int MeatFoodBuffCount() const;

    /// Makes the skill from its template under the body; a name without a template adds nothing.
    virtual void AddSkill(const SkillData& skillData, int index);
    void RemoveSkill(int index);
    void RemoveSkill(Ref<Skill> skill) { RemoveSkill(SkillIndex(skill)); }
    /// The index under which it is stored; -1 when absent.
    int SkillIndex(Ref<Skill> skill) const;
    /// False when the skill is already down or refuses the press.
    bool SkillDown(int index, const std::vector<Ref<Body>>& target, float& skillHoldTime);
    /// Presses a skill that is up first, whatever the press says.
    void SkillHold(int index, const std::vector<Ref<Body>>& target);
    void SkillUp(int index);
    void AllSkillUp();
    const OrderedMap<int, Ref<Skill>>& AllSkills() const { return skills; }

    /// The entries that the health bar lists, in key order.
    void RegisterTempEffect(const std::string& key, const std::string& description, int remainingRounds);
    void UpdateTempEffectRounds(const std::string& key, int remainingRounds);
    void UnregisterTempEffect(const std::string& key);
    const OrderedMap<std::string, TempEffectDisplay>& GetTempEffects() const { return tempEffects; }

    /// The size factor of the releases this body makes.
    int GetBodyScale = 1;
    Vector3 smoothedMoveDir{0};
    framework::MultiBool IsInvincible{framework::MultiBool::LogicMode::OR};
    framework::MultiBool 无法被锁定{framework::MultiBool::LogicMode::OR};
    float healOnBattleEndPercent = 0;
    float AnimSpeedMultiplier = 1;
    bool isBoss = false;
    /// A body of the hero's side that dies is switched off but not destroyed, for whoever brings it back.
    bool keepAfterDeath = false;
    /// The pieces an enemy wears, in the order put on; cleared by `Init`.
    std::vector<EnemyEquipmentData> equippedItems;
    game::Death death{this};

    Event<Ref<Body>> uOnDeath, mOnDeath;
    /// Assigned, not added, by the hit that kills; the body's death runs it with the body.
    Callback<void(Ref<Body>)> mOnDeathCallMakeKill;
    Callback<void(HeroState, HeroState)> OnStateChange;
    Callback<void(bool)> MOnSetFaceRight;
    /// The one provider of hits: the battle component's pipeline.
    Callback<std::shared_ptr<AttackDamageMessage>(Ref<SkillRelease>, GraphicEffect, SoundEffect)> OnGetAttack;
    Event<Ref<Body>, Ref<Skill>, const std::string&, float, float> OnSkillRelease;
    Event<> OnDestroySelf;
    Event<IStiffFrom*> OnAddStiff, OnRemoveStiff;
    Event<Vector3> mOnMoveDown, mOnMoveHold;
    Event<> mOnMoveUp;
    Event<BuffID> uOnAddBuff;
    Event<Ref<Buff>> mOnCreateBuff;
    Event<BuffID, Ref<Buff>> mOnAddBuff, mOnRemoveBuff;
    /// On the giver, with the body that receives.
    Event<BuffID, Ref<Body>> uOnMakeBuff;
    Event<BuffID, Ref<Buff>, Ref<Body>> mOnMakeBuff;
    Event<Ref<Skill>, int> OnAddSkill, OnRemoveSkill;
    Event<Ref<Skill>> OnSkillUp;
    Event<int, Ref<Skill>, const std::vector<Ref<Body>>&> OnSkillHold;

    /// The skills given at `Init`, in index order.
    std::vector<SkillData> defaultSkillList;
    OrderedMap<BuffID, Ref<Buff>> buffList;

private:
    void StartFlyAway();
    void StepFlyAway(float progress);

    mutable Ref<Character> keptCharacter;
    bool isFaceRight = false;
    OrderedMap<std::string, TempEffectDisplay> tempEffects;
    std::vector<Ref<FoodBuff>> foodBuffs;
    OrderedMap<int, Ref<Skill>> skills;
    struct Flight {
        Vector3 start, direction, scale;
        Quaternion rotation;
        float spin = 0;
    } flight;

    RINGPATH_FIELDS(Body, QorBehaviour, defaultSkillList)
};

} // namespace ringpath::game

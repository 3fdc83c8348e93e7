#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "framework/state/SimpleState.h"
#include "framework/timing/Countdown.h"
#include "game/combat/BattleAI.h"
#include "game/combat/ISpeed.h"
#include "game/combat/buffs/BuffID.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

class Buff;
class ItemInstance;
class Skill;
class SpeedUI;
class StunBuff;

enum class SpeedState { Idle = 0, SpeedLoad = 1, Acting = 2, Complete = 3, Death = 4 };
RINGPATH_ENUM(SpeedState, Idle, SpeedLoad, Acting, Complete, Death)

/// A body's action controller in the auto-battle. It picks a ready skill and its targets, charges for the skill's cast
/// time at the body's attack speed, presses, holds and releases the skill, and reports the finished action through
/// `UOnActionComplete`: one round for everything that counts rounds. A stun, a quickbar item or a combo can take the
/// next skill's place; a freeze doubles the next charge.
class SpeedAutoAI : public BattleAI, public ISpeed {
public:
    static constexpr float SearchInterval = 0.04f;
    static constexpr float MinimumActingTime = 0.1f;
    static constexpr float DefaultItemUseTime = 2;

    Ref<BattleAI> Init(Ref<BattleInstance> battleInstance, Ref<Body> body) override;

    /// The item takes effect when the callback hears true; a dead body hears false.
    void RequestUseItem(std::shared_ptr<ItemInstance> item, int slotIndex, Callback<void(bool)> callback);
    /// Taken when the current action completes.
    void TriggerCombo(Ref<Skill> skill, std::vector<Ref<Body>> targets);

    float GetSpeedProgress() const override;
    float MaxSpeed() const override;
    std::string SpeedName() const override;
    SpeedState CurrentState() const { return state.CurrentState().value_or(SpeedState::Idle); }

    /// The seconds that an item takes to use: its row's `useSpeed` when above 0, else 2.
    static float ItemUseTime(const ItemInstance& item);
    /// castTime × 2^(−(AttackSpeed − 10) / 30).
    static float ChargeTime(float castTime, float attackSpeed);

    int ComboDepth = 0;

    framework::SimpleState<SpeedState> state;
    float speedLoadingProgress = -1;
    float maxSpeedLoading = -1;
    Ref<SpeedUI> speedUI;
    std::shared_ptr<ItemInstance> pendingUseItem;
    int pendingSlotIndex = -1;
    Callback<void(bool)> pendingUseCallback;
    bool isFrozen = false;
    bool isStunned = false;
    Ref<StunBuff> currentStunBuff;
    bool pendingCombo = false;
    Ref<Skill> comboSkill;
    std::vector<Ref<Body>> comboTargets;
    bool death = false;
    framework::Countdown interval{SearchInterval};
    Ref<Skill> useSkill;
    std::vector<Ref<Body>> targets;
    bool actingUse = false;
    float actingTime = 0;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ChangeState(SpeedState next);
    void IdleEnter();
    void IdleUpdate();
    void SpeedLoadEnter();
    void SpeedLoadUpdate();
    void ActingEnter();
    void ActingUpdate();
    void ActingExit();
    void CompleteEnter();
    void StartUseItem(float useSpeed);
    void FindEnemyAndUseSkill();
    /// Those that still exist and are in active life.
    static std::vector<Ref<Body>> Living(const std::vector<Ref<Body>>& bodies);

    /// A renewed stun lengthens the bar it is waited out on.
    void OnBuffAdded(BuffID buffID, Ref<Buff> buff);

    /// Counts the charges begun, so that one begun inside the change to `Acting` is told from the finished one.
    int chargesBegun = 0;
    /// The act that just began bought nothing: no living target, or the press was refused.
    bool chargeBoughtNoAction = false;

    RINGPATH_FIELDS(SpeedAutoAI, BattleAI)
};

} // namespace ringpath::game

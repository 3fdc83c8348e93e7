/*
 * Runs a body's turns as a state machine: Idle picks a stun to wait out, an item or a skill,
 * SpeedLoad counts the charge down, Acting performs it, and Complete starts a combo or returns to
 * Idle. Enter handlers may change the state again, so one `ChangeState` call can pass through
 * several states before it returns. `isStunned`, `pendingUseItem` and `useSkill` tell the handlers
 * which kind of charge they serve, in that order of precedence. The speed bar reads the same
 * countdown.
 */
#include "game/combat/SpeedAutoAI.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "framework/random/OtherToolPicks.h"
#include "game/combat/BattleController.h"
#include "game/combat/BattleInstance.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/buffs/FreezeBuff.h"
#include "game/combat/buffs/StunBuff.h"
#include "game/combat/screens/SpeedCanvas.h"
#include "game/combat/screens/SpeedUI.h"
#include "game/combat/skills/Skill.h"
#include "game/config/ConfigRecords.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/hub/GameContent.h"
#include "game/items/ItemInstance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ringpath::game {

RINGPATH_REGISTER(SpeedAutoAI)

Ref<BattleAI> SpeedAutoAI::Init(Ref<BattleInstance> battle, Ref<Body> owner)
{
    BattleAI::Init(battle, owner);
    state.Clear();
    state.AddState(SpeedState::Idle, {this, &SpeedAutoAI::IdleEnter}, nullptr, {this, &SpeedAutoAI::IdleUpdate});
    state.AddState(SpeedState::SpeedLoad, {this, &SpeedAutoAI::SpeedLoadEnter}, nullptr,
                   {this, &SpeedAutoAI::SpeedLoadUpdate});
    state.AddState(SpeedState::Acting, {this, &SpeedAutoAI::ActingEnter}, {this, &SpeedAutoAI::ActingExit},
                   {this, &SpeedAutoAI::ActingUpdate});
    state.AddState(SpeedState::Complete, {this, &SpeedAutoAI::CompleteEnter});
    state.AddState(SpeedState::Death);
    owner->mOnAddBuff.Add(this, &SpeedAutoAI::OnBuffAdded);
    // Entering Idle can begin the first charge at once, so all states must be registered before
    // this call.
    ChangeState(SpeedState::Idle);
    if (const Ref<SpeedCanvas> canvas = SpeedCanvas::singleton())
        speedUI = canvas->GetSpeedUI(owner, Ref<ISpeed>(this));
    death = false;
    return this;
}

void SpeedAutoAI::OnDestroy()
{
    if (body) {
        body->AllSkillUp();
        body->mOnAddBuff.RemoveAll(this);
    }
    if (const Ref<SpeedCanvas> canvas = SpeedCanvas::Existing())
        canvas->HideSpeedUI(speedUI);
}

void SpeedAutoAI::OnUpdate()
{
    const Ref<BattleController> ctrl = battleInstance ? battleInstance->battleCtrl : nullptr;
    if (ctrl && ctrl->IsPaused())
        return;
    // The Death state has no handlers, so nothing more is charged or cast once it is entered;
    // `death` keeps the change from being repeated every frame.
    if (!death && (!body || body->IsDead())) {
        ChangeState(SpeedState::Death);
        death = true;
    }
    state.Update();
}

void SpeedAutoAI::ChangeState(SpeedState next)
{
    state.ChangeState(next);
}

// At attack speed 10 the charge equals the cast time, and every 30 points more halve it: a 2 s
// cast takes 1 s at 40 and 4 s at -20.
float SpeedAutoAI::ChargeTime(float castTime, float attackSpeed)
{
    // A speed far below zero would overflow into an endless charge, which no bar can show.
    return std::min(castTime * std::exp2(-(attackSpeed - 10) / 30), std::numeric_limits<float>::max());
}

float SpeedAutoAI::ItemUseTime(const ItemInstance& item)
{
    if (!item.data)
        return DefaultItemUseTime;
    const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), item.data->itemName);
    return row && row->useSpeed > 0 ? row->useSpeed : DefaultItemUseTime;
}

std::vector<Ref<Body>> SpeedAutoAI::Living(const std::vector<Ref<Body>>& bodies)
{
    std::vector<Ref<Body>> living;
    for (const Ref<Body>& each : bodies)
        if (each && each->GetNode() && each->IsActiveLife())
            living.push_back(each);
    return living;
}

void SpeedAutoAI::IdleEnter()
{
    currentStunBuff = nullptr;
    // -1 stands for no charge. Clearing `isFrozen` here limits a freeze to the charge it was spent
    // on.
    speedLoadingProgress = maxSpeedLoading = -1;
    isFrozen = isStunned = false;
    Ref<Buff> stun;
    if (body && body->TryGetBuff(BuffID::眩晕, stun) && stun && stun.As<StunBuff>()) {
        // The stun's fields are set before the change of state, because `SpeedLoadEnter` reads
        // `isStunned` to leave this length as it is.
        isStunned = true;
        currentStunBuff = stun.As<StunBuff>();
        speedLoadingProgress = maxSpeedLoading = currentStunBuff->stunDuration;
        ChangeState(SpeedState::SpeedLoad);
    } else if (pendingUseItem) {
        StartUseItem(ItemUseTime(*pendingUseItem));
    } else {
        FindEnemyAndUseSkill();
    }
}

void SpeedAutoAI::IdleUpdate()
{
    // Looks again from time to time when entering Idle found nothing to cast. Only skills are
    // sought, since an item requested in Idle is started by `RequestUseItem` itself.
    if (interval.IfCountdownOverThenFlush())
        FindEnemyAndUseSkill();
}

void SpeedAutoAI::StartUseItem(float useSpeed)
{
    useSkill = nullptr;
    // The length must be set before SpeedLoad is entered, which doubles it in place for a frozen
    // body: 1.5 s becomes 3 s.
    speedLoadingProgress = maxSpeedLoading = useSpeed;
    ++chargesBegun;
    if (CurrentState() != SpeedState::SpeedLoad)
        ChangeState(SpeedState::SpeedLoad);
}

void SpeedAutoAI::FindEnemyAndUseSkill()
{
    if (!battleInstance || !body)
        return;
    const int camp = body->Camp();
    // Each list is fetched at most once per call, and only if some skill needs it; an empty
    // optional means not asked yet, an empty list means nobody was found.
    std::optional<std::vector<Ref<Body>>> enemies, friends;
    const auto enemiesNow = [&]() -> const std::vector<Ref<Body>>& {
        if (!enemies)
            enemies = Weak(battleInstance->GetAllEnemy(camp, false));
        return *enemies;
    };
    const auto friendsNow = [&]() -> const std::vector<Ref<Body>>& {
        if (!friends)
            friends = Weak(battleInstance->GetAllFriend(camp, false));
        return *friends;
    };

    std::vector<Ref<Skill>> candidates;
    for (const auto& [index, skill] : body->AllSkills()) {
        if (!skill || !skill->cd.isCountdownOver())
            continue;
        const 施法类型 type = skill->skillInfo.useType;
        // A skill that needs only its cooldown is ready without anyone to aim at, the other two
        // need someone on the matching side, and skills of other cast types are not chosen here.
        if (type == 施法类型::冷却结束即可施法 || (type == 施法类型::任意敌人即可施法 && !enemiesNow().empty()) ||
            (type == 施法类型::任意友方即可施法 && !friendsNow().empty()))
            candidates.push_back(skill);
    }
    if (candidates.empty())
        return;
    // The shuffle gives ready skills an equal chance instead of favouring the first in the list;
    // the first one that then finds a target is taken.
    framework::OtherTool::Shuffle(candidates);
    for (const Ref<Skill>& skill : candidates) {
        const 施法类型 type = skill->skillInfo.useType;
        // A skill that needs only its cooldown is offered an empty list and has to find its
        // targets itself.
        const std::vector<Ref<Body>> offered = type == 施法类型::任意敌人即可施法   ? enemiesNow()
                                               : type == 施法类型::任意友方即可施法 ? friendsNow()
                                                                                    : std::vector<Ref<Body>>{};
        std::vector<Ref<Body>> chosen;
        if (skill->TryFindTarget(offered, chosen)) {
            useSkill = skill;
            targets = std::move(chosen);
            ChangeState(SpeedState::SpeedLoad);
            return;
        }
    }
}

void SpeedAutoAI::SpeedLoadEnter()
{
    // A stun's wait is a charge too: one begun right after an item's use must not be wiped as a stale one.
    ++chargesBegun;
    if (isStunned)
        return;
    Ref<Buff> freeze;
    // One freeze stack is spent on the charge and doubles it. A stun's wait has already returned
    // above and spends none.
    if (body && body->TryGetBuff(BuffID::冰冻, freeze) && freeze && freeze.As<FreezeBuff>()) {
        isFrozen = true;
        freeze.As<FreezeBuff>()->ConsumeOneStack();
    }
    if (pendingUseItem) {
        if (isFrozen)
            speedLoadingProgress = maxSpeedLoading = maxSpeedLoading * 2;
        return;
    }
    if (!useSkill)
        return;
    const Ref<Character> character = body ? body->character() : nullptr;
    const float cast = useSkill->castTime.interval();
    const float charge = character ? ChargeTime(cast, character->data.AttackSpeed()) : cast;
    // A 2 s cast at attack speed 40 charges for 1 s, or 2 s when frozen.
    speedLoadingProgress = maxSpeedLoading = isFrozen ? charge * 2 : charge;
}

void SpeedAutoAI::OnBuffAdded(BuffID buffID, Ref<Buff> buff)
{
    // A stun applied again while it is waited out resets the bar once, when the new stun is the longer.
    if (buffID != BuffID::眩晕 || !isStunned || CurrentState() != SpeedState::SpeedLoad)
        return;
    const Ref<StunBuff> stun = buff.As<StunBuff>();
    // The new stun is measured against the time left, not the old full length: with 1 s to go, a
    // stun of 3 s restarts the bar at 3 s and one of 0.5 s changes nothing.
    if (stun && stun->stunDuration > speedLoadingProgress) {
        currentStunBuff = stun;
        speedLoadingProgress = maxSpeedLoading = stun->stunDuration;
    }
}

void SpeedAutoAI::SpeedLoadUpdate()
{
    speedLoadingProgress -= Time::Delta();
    if (speedLoadingProgress > 0)
        return;
    // The change below may run through Acting, Complete and Idle into a new SpeedLoad before it
    // returns. Comparing the count shows whether the progress still belongs to the finished
    // charge.
    const int begunBefore = chargesBegun;
    // `ActingEnter` sets this when the charge led to nothing; the progress then drops to -1, and a
    // charge begun meanwhile ends on the next update.
    chargeBoughtNoAction = false;
    ChangeState(SpeedState::Acting);
    // A charge begun inside that change (after an item or a stun) is the next action's, and runs its full length;
    // one begun after a refused press or with no target left follows a charge that bought nothing, and is skipped.
    if (chargesBegun == begunBefore || chargeBoughtNoAction)
        speedLoadingProgress = maxSpeedLoading = -1;
}

void SpeedAutoAI::ActingEnter()
{
    if (isStunned) {
        Log::Info("💫 {} 眩晕结束", body->BodyName());
        // Called before the return to Idle, which looks for a stun buff again and would wait out
        // one still on the body.
        if (const Ref<StunBuff> stun = currentStunBuff)
            stun->OnStunComplete();
        currentStunBuff = nullptr;
        isStunned = false;
        ChangeState(SpeedState::Idle);
        return;
    }
    if (pendingUseItem) {
        actingUse = false;
        // The request is moved out and its fields are cleared before the callback runs, so the
        // callback can ask for another item without having that request wiped. The new item then
        // waits for the next Idle.
        const Callback<void(bool)> callback = std::move(pendingUseCallback);
        pendingUseItem = nullptr;
        pendingSlotIndex = -1;
        pendingUseCallback = nullptr;
        callback(true);
        ChangeState(SpeedState::Complete);
        return;
    }
    // Targets were chosen when the charge began and may have died or lost their nodes since.
    targets = Living(targets);
    if (targets.empty() || !useSkill) {
        chargeBoughtNoAction = true;
        ChangeState(SpeedState::Idle);
        return;
    }
    actingUse = body->SkillDown(body->SkillIndex(useSkill), targets, actingTime);
    if (actingTime <= 0)
        actingTime = MinimumActingTime;
    if (!actingUse) {
        chargeBoughtNoAction = true;
        ChangeState(SpeedState::Idle);
    }
}

void SpeedAutoAI::ActingUpdate()
{
    // Only the first target's node is checked, so a target that dies but keeps its node does not
    // break off the action.
    if (targets.empty() || !targets.front() || !targets.front()->GetNode()) {
        Log::Warning("TODO：丢失目标提示");
        ChangeState(SpeedState::Idle);
        return;
    }
    body->SkillHold(body->SkillIndex(useSkill), targets);
    actingTime -= Time::Delta();
    if (actingTime <= 0)
        ChangeState(SpeedState::Complete);
}

void SpeedAutoAI::ActingExit()
{
    // `SkillUp` is sent only for a press that `SkillDown` accepted; items, stuns and refused
    // presses leave `actingUse` false.
    if (actingUse && useSkill && body)
        body->SkillUp(body->SkillIndex(useSkill));
    actingUse = false;
    useSkill = nullptr;
    targets.clear();
}

void SpeedAutoAI::CompleteEnter()
{
    // Raised before the combo fields are read, so a combo that a listener requests here still
    // follows this action.
    GameContent::Run(GameContent::battleContent().UOnActionComplete, body);
    if (pendingCombo && comboSkill) {
        // The combo goes on with those of its targets still living; only when none is left are new
        // ones sought among the enemies, and if that fails too the combo is dropped.
        std::vector<Ref<Body>> next = Living(comboTargets);
        if (next.empty() && battleInstance) {
            const std::vector<Ref<Body>> enemies = Weak(battleInstance->GetAllEnemy(body->Camp(), false));
            std::vector<Ref<Body>> found;
            if (!enemies.empty() && comboSkill->TryFindTarget(enemies, found) && !found.empty()) {
                Log::Info("⚔️ 连击目标死亡，找到新目标继续连击");
                next = std::move(found);
            }
        }
        if (!next.empty()) {
            useSkill = comboSkill;
            targets = std::move(next);
            // The request is cleared before Acting is entered, so a combo triggered during that
            // call is kept for the next Complete. Going straight to Acting skips the charge, and
            // `ComboDepth` is already raised when the skill is pressed: 1 for the first combo, 2
            // for one that follows it.
            pendingCombo = false;
            comboSkill = nullptr;
            comboTargets.clear();
            ++ComboDepth;
            ChangeState(SpeedState::Acting);
            return;
        }
    }
    ComboDepth = 0;
    pendingCombo = false;
    comboSkill = nullptr;
    comboTargets.clear();
    ChangeState(SpeedState::Idle);
}

// The callback gets true once the item's charge has run out and false at once for a dead body. A
// null item, a call before there is a state, and a repeat for the slot already charging are
// dropped without it.
void SpeedAutoAI::RequestUseItem(std::shared_ptr<ItemInstance> item, int slotIndex, Callback<void(bool)> callback)
{
    if (!item || !state.CurrentState())
        return;
    if (!body || body->IsDead()) {
        callback(false);
        return;
    }
    if (pendingUseItem && pendingSlotIndex == slotIndex && CurrentState() == SpeedState::SpeedLoad) {
        Log::Info("⏳ 正在使用 {}，忽略重复请求", item->data ? item->data->itemName : std::string());
        return;
    }
    // Worked out first, because the next line moves the item away and leaves `item` empty.
    const float useSpeed = ItemUseTime(*item);
    pendingUseItem = std::move(item);
    pendingUseCallback = std::move(callback);
    pendingSlotIndex = slotIndex;
    // A charging skill gives way to the item; a stun does not, or drinking would end it. Otherwise the item waits
    // for the next idle.
    const SpeedState now = CurrentState();
    if (now == SpeedState::Idle || (now == SpeedState::SpeedLoad && !isStunned))
        StartUseItem(useSpeed);
}

void SpeedAutoAI::TriggerCombo(Ref<Skill> skill, std::vector<Ref<Body>> comboTargetList)
{
    // Only noted here; `CompleteEnter` picks it up when the current action ends, and a later call
    // before then replaces it.
    pendingCombo = true;
    comboSkill = skill;
    comboTargets = std::move(comboTargetList);
}

float SpeedAutoAI::GetSpeedProgress() const
{
    return body && !body->IsDead() ? speedLoadingProgress : -1;
}

float SpeedAutoAI::MaxSpeed() const
{
    return body && !body->IsDead() ? maxSpeedLoading : -1;
}

std::string SpeedAutoAI::SpeedName() const
{
    // The same precedence as in `ActingEnter`, so the name fits the charge on the bar even while
    // an item waits behind a stun.
    std::string name;
    if (isStunned)
        name = "眩晕";
    else if (pendingUseItem)
        name = pendingUseItem->data ? pendingUseItem->data->itemName : std::string();
    else if (useSkill)
        name = useSkill->GetNode()->Name();
    if (isFrozen)
        name += "(冰冻)";
    return name;
}

} // namespace ringpath::game

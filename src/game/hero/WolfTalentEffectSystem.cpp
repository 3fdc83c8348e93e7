/*
 * Carries the hero's talent into battle by listening to battle and character events. Initialize
 * copies the talent, subscribes and adds the lasting dodge; after that the handlers change damage,
 * heals and the gambler's stats as the events arrive. Subscriptions and stat entries belong to the
 * bound body's character, so the old ones must be taken off before the body is replaced or
 * cleared. The remaining effects are only reported through getters, which answer zero or false
 * while no talent is bound.
 */
#include "game/hero/WolfTalentEffectSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/screens/MsgFloatCanvas.h"
#include "game/combat/stats/AttributeSet.h"
#include "game/hero/Hero.h"
#include "game/hero/WolfTalentData.h"
#include "game/hub/GameContent.h"

#include <exception>

namespace ringpath::game {
namespace {

// Shared by the whole process: the most recently created system, which Instance hands out.
struct Process {
    Ref<WolfTalentEffectSystem> latest;
};

// Source key of the dodge entry. Adding and removing must use the same one, or the bonus would
// stay on the character.
constexpr const char* dodgeKey = "TalentDodge";

/// Runs a handler; an error is logged with its text and the battle goes on.
template <class F>
void Guarded(const char* what, F&& handler)
{
    // Only errors derived from std::exception are caught; anything else passes through to the
    // caller.
    try {
        handler();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", what, error.what());
    }
}

} // namespace

RINGPATH_REGISTER(WolfTalentEffectSystem)

WolfTalentEffectSystem* WolfTalentEffectSystem::Instance()
{
    // Find may give nothing when no system was ever created, so asking for the instance does not
    // create the state.
    const Process* state = Store::Find<Process>();
    return state && state->latest ? state->latest.Get() : nullptr;
}

void WolfTalentEffectSystem::OnCreate()
{
    Store::Get<Process>().latest = this;
}

void WolfTalentEffectSystem::OnDestroy()
{
    Unsubscribe();
    // Cleared only while it still points here, because a system made later may have taken the
    // place already, and that one must stay reachable.
    if (Process* state = Store::Find<Process>(); state && state->latest == this)
        state->latest = nullptr;
}

void WolfTalentEffectSystem::Initialize(Ref<Hero> newHero, Ref<Body> newBody, const WolfTalentData* newTalent)
{
    // Both calls work on the body bound so far, so they come before the new one is stored. This is
    // what makes repeated calls for the same body leave a single subscription and a single dodge
    // entry.
    Unsubscribe();
    RemovePassiveEffects();
    hero = newHero;
    body = newBody;
    talent = newTalent ? std::make_shared<const WolfTalentData>(*newTalent) : nullptr;
    // Without a body or a talent nothing is subscribed, and the old effects are already gone.
    if (!body || !talent)
        return;
    Subscribe();
    const Ref<Character> character = body->character();
    if (character && talent->dodgeChance > 0) {
        // The attribute counts in percent points, so the ghost wolf's 0.25 is added as 25.
        character->data.GetOrCreateAttribute(PropertyType::Dodge).Add(dodgeKey, Vector2(talent->dodgeChance * 100, 0));
        Log::Info("[WolfTalentEffect] 应用闪避: +{}%", talent->dodgeChance * 100);
    }
    Log::Info("[WolfTalentEffectSystem] 初始化: {}", talent->talentName);
}

// Effects come off while the body is still known; clearing the fields first would leave the
// handlers and stat entries behind.
void WolfTalentEffectSystem::Cleanup()
{
    Unsubscribe();
    RemovePassiveEffects();
    hero = nullptr;
    body = nullptr;
    talent = nullptr;
}

// Needs a body, which Initialize has checked. The battle events are bound even when the body has
// no character; the character's own events only when it has one.
void WolfTalentEffectSystem::Subscribe()
{
    GameContent::battleContent().MOnCreateBattle.Add(this, &WolfTalentEffectSystem::OnBattleStart);
    GameContent::battleContent().UOnEndBattle.Add(this, &WolfTalentEffectSystem::OnBattleEnd);
    if (const Ref<Character> character = body->character()) {
        character->uOnGetDamage.Add(this, &WolfTalentEffectSystem::OnGetDamage);
        character->mOnMakeDamage.Add(this, &WolfTalentEffectSystem::OnMakeDamage);
        character->uOnRecoverHealth.Add(this, &WolfTalentEffectSystem::OnRecoverHealth);
    }
    subscribed = true;
}

void WolfTalentEffectSystem::Unsubscribe()
{
    // Makes a second call harmless, so Initialize, Cleanup and OnDestroy can each call it without
    // asking whether anything is bound.
    if (!subscribed)
        return;
    GameContent::battleContent().MOnCreateBattle.Remove(this, &WolfTalentEffectSystem::OnBattleStart);
    GameContent::battleContent().UOnEndBattle.Remove(this, &WolfTalentEffectSystem::OnBattleEnd);
    if (const Ref<Character> character = body ? body->character() : nullptr) {
        character->uOnGetDamage.Remove(this, &WolfTalentEffectSystem::OnGetDamage);
        character->mOnMakeDamage.Remove(this, &WolfTalentEffectSystem::OnMakeDamage);
        character->uOnRecoverHealth.Remove(this, &WolfTalentEffectSystem::OnRecoverHealth);
    }
    subscribed = false;
}

// Takes off the dodge and any gambler stats still on, so a talent changed in mid-battle leaves
// neither behind.
void WolfTalentEffectSystem::RemovePassiveEffects()
{
    const Ref<Character> character = body ? body->character() : nullptr;
    if (!character)
        return;
    character->data.SafeRemoveAttribute(PropertyType::Dodge, dodgeKey);
    RemoveGamblerStats();
}

void WolfTalentEffectSystem::RemoveGamblerStats()
{
    const Ref<Character> character = body ? body->character() : nullptr;
    // An empty key means no gambler stats are on. Battle end comes here for every talent, and
    // those without the gamble stop at this line.
    if (gamblerKey.empty() || !character)
        return;
    character->data.SafeRemoveAttribute(gamblerGain, gamblerKey);
    character->data.SafeRemoveAttribute(gamblerLoss, gamblerKey);
    gamblerKey.clear();
    // A hero healed while its maximum was raised must not keep more health than the lowered maximum.
    if (character->data.Health() > character->data.MaxHealth())
        character->SetHealth(character->data.MaxHealth());
}

void WolfTalentEffectSystem::OnBattleStart(GameContext&)
{
    if (!talent)
        return;
    // Reset at each battle's start, before the roll, so a failing roll cannot keep the old value.
    DeathSaveTriggered = false;
    if (talent->gamblerRandomStats)
        Guarded("[WolfTalentEffectSystem] OnBattleStart异常", [this] { RollGambler(); });
}

// Shuffles a copy of the five properties and takes the first two as gain and loss. As the entries
// are distinct, the same property can never be both.
void WolfTalentEffectSystem::RollGambler()
{
    const Ref<Character> character = body ? body->character() : nullptr;
    if (!character)
        return;
    std::array<PropertyType, GamblerProperties.size()> order = GamblerProperties;
    for (int n = static_cast<int>(order.size()); n > 1;) {
        // The pick must lie below n, since it indexes the array. With five entries the first round
        // picks from 0 to 4 and swaps with the last; the following rounds work on the shorter
        // front part.
        const int k = Rng::Range(0, n);
        --n;
        std::swap(order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(n)]);
    }
    gamblerGain = order[0];
    gamblerLoss = order[1];
    // The chosen properties and this key are kept in fields because removal needs exactly the same
    // three values.
    gamblerKey = fmt::format("GamblerBuff_{}", Time::FrameCount());
    // The third component carries a share of the stat: 0.4 is the logged +40% and -0.2 the logged
    // -20%.
    character->data.GetOrCreateAttribute(gamblerGain).Add(gamblerKey, Vector3(0, 0, 0.4f));
    character->data.GetOrCreateAttribute(gamblerLoss).Add(gamblerKey, Vector3(0, 0, -0.2f));
    const std::string gain = GetPropertyDisplayName(gamblerGain);
    const std::string loss = GetPropertyDisplayName(gamblerLoss);
    Log::Info("[WolfTalentEffect] 赌徒狼随机属性: {}+40%, {}-20%", gain, loss);
    if (MsgFloatCanvas* floats = MsgFloatCanvas::singleton())
        floats->ShowText(body, gain + "↑ " + loss + "↓", Color(1, 0.8f, 0.4f, 1), 1, 1.2f, MsgAnimType::Bigger);
}

void WolfTalentEffectSystem::OnBattleEnd(GameContext&)
{
    Guarded("[WolfTalentEffectSystem] OnBattleEnd异常", [this] { RemoveGamblerStats(); });
}

void WolfTalentEffectSystem::OnGetDamage(const std::shared_ptr<AttackDamageMessage>& message, Ref<Body>)
{
    Guarded("[WolfTalentEffect] OnGetDamage异常", [&] {
        if (!talent || !message || talent->damageTakenPercent <= 0)
            return;
        // Both figures are scaled so that they keep their proportion. At the blood wolf's 0.2, a
        // hit of 50 becomes 60.
        message->damage *= 1 + talent->damageTakenPercent;
        message->finalDamage *= 1 + talent->damageTakenPercent;
    });
}

void WolfTalentEffectSystem::OnMakeDamage(const std::shared_ptr<AttackDamageMessage>& message, Ref<Body>)
{
    Guarded("[WolfTalentEffect] OnMakeDamage异常", [&] {
        if (!talent || !message || talent->lifestealPercent <= 0 || message->finalDamage <= 0)
            return;
        // The heal is a share of the final damage: 0.15 of a 40 point hit restores 6. Hits that
        // end at zero or less were turned away above.
        if (const Ref<Character> character = body ? body->character() : nullptr)
            character->RecoverHealth(talent->lifestealPercent * message->finalDamage, true, body);
    });
}

void WolfTalentEffectSystem::OnRecoverHealth(framework::RefFloat& amount)
{
    Guarded("[WolfTalentEffect] OnRecoverHealth异常", [&] {
        // Changes the heal in place, so whoever raised the event reads the new amount. At 0.3 a
        // heal of 20 becomes 26; a negative share would shrink it.
        if (talent && talent->healingEffectPercent != 0)
            amount.SetValue(amount.Value() * (1 + talent->healingEffectPercent));
    });
}

float WolfTalentEffectSystem::GetArmorPenetrationBonus() const
{
    return talent ? talent->armorPenetration : 0;
}

int WolfTalentEffectSystem::GetThornsExtraHits() const
{
    return talent ? talent->thornsExtraHits : 0;
}

float WolfTalentEffectSystem::GetDurabilityReduction() const
{
    return talent ? talent->durabilityConsumeReduction : 0;
}

int WolfTalentEffectSystem::GetMaxSatietyBonus() const
{
    return talent ? talent->maxSatietyBonus : 0;
}

bool WolfTalentEffectSystem::CannotEatMeat() const
{
    return talent && talent->cannotEatMeat;
}

// Covers the five properties the gambler can roll; the rest show their enumerator's name.
std::string WolfTalentEffectSystem::GetPropertyDisplayName(PropertyType type)
{
    switch (type) {
    case PropertyType::MaxHealth: return "生命";
    case PropertyType::Attack: return "攻击";
    case PropertyType::Crit: return "暴击";
    case PropertyType::Defense: return "防御";
    case PropertyType::AttackSpeed: return "攻速";
    default: return EnumName(type);
    }
}

} // namespace ringpath::game

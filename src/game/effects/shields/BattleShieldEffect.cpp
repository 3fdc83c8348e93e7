/*
 * Gives the wearer shield from two independent sources, one at battle start and one after its
 * actions. Initialize reads both amounts from the same modifier string, and each handler does
 * nothing when its own amount is 0, so either entry works alone.
 */
#include "game/effects/shields/BattleShieldEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(BattleShieldEffect)

namespace {

// Group 1 must hold the number with its quality suffix, as in "12(+3)", because
// ParseValueWithQuality reads both from one text. A missing entry gives 0, which switches that
// half off, and the cast drops any fraction.
int ReadAmount(const EquipmentEffect& effect, const engine::Regex& pattern, const std::string& modifiers,
               const ItemPtr& item, std::string_view what)
{
    const auto match = pattern.Search(modifiers);
    if (!match)
        return 0;
    return static_cast<int>(
        effect.ReadNumber(EquipmentEffect::ParseValueWithQuality((*match)[1], item), 0, 1e6f, 0, what));
}

} // namespace

void BattleShieldEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    static const engine::Regex shieldPattern(WithNameBoundary(R"(BattleShield:\+?(\d+(?:\([+\-]?\d+\))?))"));
    static const engine::Regex regenPattern(WithNameBoundary(R"(ShieldRegen:\+?(\d+(?:\([+\-]?\d+\))?))"));
    shieldAmount = ReadAmount(*this, shieldPattern, modifiers, item, "BattleShield");
    shieldRegen = ReadAmount(*this, regenPattern, modifiers, item, "ShieldRegen");
    ListenToBattleStart();
    ListenToOwnerActions();
}

void BattleShieldEffect::OnBattleStart()
{
    if (shieldAmount <= 0 || !owner || !owner->IsActiveLife() || !owner->character())
        return;
    // The two handlers use different keys, so the refill after an action does not touch what is
    // left of the starting shield.
    owner->character()->Shield.GetShield(StartKey, static_cast<float>(shieldAmount));
    Log::Info("🛡️ 战斗开始护盾效果触发：获得{}点护盾", shieldAmount);
}

void BattleShieldEffect::OnOwnerAction()
{
    if (shieldRegen <= 0 || !owner || !owner->IsActiveLife() || !owner->character())
        return;
    owner->character()->Shield.GetShield(RoundKey, static_cast<float>(shieldRegen));
    Log::Info("🛡️ 护盾恢复效果触发：恢复{}点护盾", shieldRegen);
}

std::optional<EffectValueInfo> BattleShieldEffect::GetValueInfo() const
{
    std::string value;
    if (shieldAmount > 0)
        value = engine::Format("+{0}", shieldAmount);
    // The space goes in only when there is a first part: 12 and 3 give "+12 +3/回合", and 3 alone
    // gives "+3/回合".
    if (shieldRegen > 0)
        value += (value.empty() ? "" : " ") + engine::Format("+{0}/回合", shieldRegen);
    return EffectValueInfo{"战斗护盾", value, Color(0.4f, 0.7f, 1, 1)};
}

} // namespace ringpath::game

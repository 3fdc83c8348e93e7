/*
 * Gives the wearer one fixed amount of shield at each battle start. Initialize reads the amount
 * and registers for the event, and OnBattleStart skips a wearer that is not alive or has no
 * character.
 */
#include "game/effects/shields/ShieldEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(ShieldEffect)

void ShieldEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    // The lookbehind keeps "BattleShield:12" from being read as this entry. A suffix such as
    // "(+5)" is accepted but not captured, so "Shield:20(+5)" gives 20.
    static const engine::Regex pattern(WithNameBoundary(R"((?<!Battle)Shield:\+?(\d+)(?:\(\+\d+\))?)"));
    if (const auto match = pattern.Search(modifiers))
        shieldAmount =
            static_cast<int>(ReadNumber(engine::ParseFloat(match->operator[](1)).value_or(0), 0, 1e6f, 0, "Shield"));
    ListenToBattleStart();
}

void ShieldEffect::OnBattleStart()
{
    if (!owner || !owner->IsActiveLife() || !owner->character())
        return;
    owner->character()->Shield.GetShield(BuffKey, static_cast<float>(shieldAmount));
    Log::Info("🛡️ 护盾之戒：获得{}护盾", shieldAmount);
}

std::optional<EffectValueInfo> ShieldEffect::GetValueInfo() const
{
    return EffectValueInfo{"护盾", engine::Format("+{0}/战斗", shieldAmount), Color(0.5f, 0.7f, 1, 1)};
}

} // namespace ringpath::game

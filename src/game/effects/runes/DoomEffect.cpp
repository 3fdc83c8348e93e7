/*
 * Trades health for attack. Initialize adds the attack bonus once, outside any battle hook, and
 * each later action of the wearer costs it a fixed amount of damage.
 */
#include "game/effects/runes/DoomEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/effects/runes/RuneValues.h"

namespace ringpath::game {

void DoomEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    const auto [n, m] = RuneValues(modifiers, "Doom", item);
    // "Doom:20:5" gives a bonus of 0.2 and 5 damage per action.
    bonusPercent = ReadNumber(n, 0, 10000, 0, "N") / 100;
    damagePerRound = static_cast<int>(ReadNumber(m, 0, 100000, 0, "M"));
    // The stat needs the owner's data; without it the numbers are still read and the damage still
    // applies.
    if (OwnerData()) {
        AddStat(PropertyType::Attack, BuffKey, Vector2(0, bonusPercent));
        ShowLabel(BuffKey, Format("厄运 攻击+{0:F0}%", bonusPercent * 100));
    }
    ListenToOwnerActions();
}

void DoomEffect::OnOwnerAction()
{
    const Ref<Character> character = owner ? owner->character() : nullptr;
    if (!character)
        return;
    // No attacker is passed, as the damage comes from the wearer's own equipment.
    character->GetTrueDamage(nullptr, BuffID::none, static_cast<float>(damagePerRound), 真实伤害类型::普通伤害);
    Log::Info(Format("💀 厄运：受到 {0} 点伤害", damagePerRound));
}

std::optional<EffectValueInfo> DoomEffect::GetValueInfo() const
{
    return EffectValueInfo{"厄运", Format("+{0:F0}%攻/-{1}血/回合", bonusPercent * 100, damagePerRound),
                           Color(0.6f, 0.2f, 0.6f, 1)};
}

RINGPATH_EQUIPMENT_EFFECT(DoomEffect)

} // namespace ringpath::game

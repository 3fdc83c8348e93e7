/*
 * Grants shield when a battle is created and again after each of the wearer's actions. Initialize
 * reads both amounts, grown by quality, registers for those events and shows the amounts in a
 * label; the handlers only hand the stored amounts to the character's shield.
 */
#include "game/effects/shields/ClayRingShieldEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/items/ItemInstance.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(ClayRingShieldEffect)

void ClayRingShieldEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    static const engine::Regex pattern(WithNameBoundary(declarations[0].pattern));
    if (const auto match = pattern.Search(modifiers)) {
        // An increment left out of the entry is an empty group, which fails to parse and counts as
        // 0, so "ClayShield:6:3" grows by nothing. "ClayShield:6(+2):3(+2)" passes 6 with 2 and 3
        // with 2 to GrowWithQuality.
        const auto number = [&](int group) { return engine::ParseFloat((*match)[group]).value_or(0); };
        startShield = ReadNumber(GrowWithQuality(number(1), number(2), item), 0, 1e6f, 0, "ClayShield");
        roundShield = ReadNumber(GrowWithQuality(number(3), number(4), item), 0, 1e6f, 0, "ClayShield");
    }
    ListenToBattleCreated();
    ListenToOwnerActions();
    ListenToBattleEnd();
    if (owner)
        ShowLabel(SHIELD_KEY, engine::Format("黏土护盾 开始+{0:F0} 回合+{1:F0}", startShield, roundShield));
    Log::Info("[ClayRingShieldEffect] 初始化: 开始护盾{}，每回合护盾{}", startShield, roundShield);
}

void ClayRingShieldEffect::OnBattleCreated()
{
    if (!owner || !owner->character())
        return;
    owner->character()->Shield.GetShield(SHIELD_KEY, startShield);
    ShowFloatText(engine::Format("+{0:F0}护盾", startShield), Color(0.6f, 0.8f, 1, 1));
    Log::Info("[ClayRingShieldEffect] 战斗开始，获得{}护盾", startShield);
}

void ClayRingShieldEffect::OnOwnerAction()
{
    if (!owner || !owner->character())
        return;
    // A key of its own keeps this shield apart from the one given when the battle was created.
    owner->character()->Shield.GetShield(RoundKey, roundShield);
    Log::Info("[ClayRingShieldEffect] 回合结束，恢复{}护盾", roundShield);
}

} // namespace ringpath::game

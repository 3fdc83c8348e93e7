/*
 * Raises critical damage once at setup and then listens to the attacks made in the owner's battle.
 * OnAttack rolls for each of the owner's attack messages and sets the damage to 0 on a miss.
 */
#include "game/effects/runes/GamblerRuneEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/combat/Battle.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/effects/runes/RuneValues.h"

namespace ringpath::game {

void GamblerRuneEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    const auto [n, m] = RuneValues(modifiers, "Gambler", item);
    // "Gambler:50:20" gives 0.5 and 0.2, so a critical base of 2 becomes 2.5.
    critDmgBonus = ReadNumber(n, 0, 10000, 0, "N") / 100;
    missChance = ReadNumber(m, 0, 100, 0, "M") / 100;
    if (OwnerData()) {
        // A critical multiplier made here starts at its base of 2, so the bonus adds to it.
        AddStat(PropertyType::CritDamageRatio, BuffKey, Vector2(critDmgBonus, 0));
        ShowLabel(BuffKey, Format("赌徒 暴击伤害+{0:F0}%", critDmgBonus * 100));
    }
    BindToOwnerBattle();
}

void GamblerRuneEffect::OnBindBattle(Battle& battle)
{
    battle.uOnMakeAttack.Add(this, &GamblerRuneEffect::OnAttack);
}

void GamblerRuneEffect::OnAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender,
                                 Ref<Character>)
{
    // The roll stands last, so a random number is drawn only for the owner's own attacks.
    if (!message || !sender || sender->fromBody != owner || Rng::Value() >= missChance)
        return;
    // The message is shared, so the change reaches whoever reads the damage next.
    message->damage = 0;
    ShowFloatText("打空!", Color(0.5f, 0.5f, 0.5f, 1));
    Log::Info("🎲 赌徒符文：打空了！");
}

RINGPATH_EQUIPMENT_EFFECT(GamblerRuneEffect)

} // namespace ringpath::game

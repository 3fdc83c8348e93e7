/*
 * Counts the wearer's actions and, once enough have passed, raises its attack until its next
 * attack. OnOwnerAction builds the charge and OnMakeAttack takes it away; they share the charged
 * flag and buffKey, which names both the stat source and the label. Initialize must therefore set
 * the key before either event is hooked.
 */
#include "game/effects/strikes/ChargeEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "game/combat/Battle.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(ChargeEffect)

void ChargeEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr)
{
    static const Regex pattern(WithNameBoundary(R"(Charge:(\d+)(?:\(\+\d+\))?:(\d+)(?:\(\+\d+\))?)"));
    SetOwner(body, wearer, nullptr);
    buffKey = UniqueKey("Charge");
    if (const std::optional<Match> found = pattern.Search(modifiers)) {
        // The lower bound of 1 means a charge takes at least one action.
        interval = static_cast<int>(ReadNumber(ParseValueWithQuality((*found)[1], item), 1, 1000, 1, "蓄力回合"));
        bonusPercent = ReadNumber(ParseValueWithQuality((*found)[2], item), 0, 1000, 0, "蓄力加成") / 100;
        Log::Info(Format("⚡ 蓄力效果初始化：每{0}回合蓄力，下次攻击+{1}%", interval, bonusPercent * 100));
    }
    ListenToOwnerActions();
    BindToOwnerBattle();
}

std::optional<EffectValueInfo> ChargeEffect::GetValueInfo() const
{
    const std::string progress = charged ? "(已蓄满)" : Format("({0}/{1})", roundCount, interval);
    return EffectValueInfo{"蓄力", Format("+{0:F0}%/{1}回合{2}", bonusPercent * 100, interval, progress),
                           Color(0.9f, 0.8f, 0.2f, 1)};
}

void ChargeEffect::OnOwnerAction()
{
    // The count moves only while the owner has data. With an interval of 5 the first four actions
    // stop here, and the fifth resets the count and charges. It keeps running while a charge waits
    // to be used.
    if (!OwnerData() || ++roundCount < interval)
        return;
    roundCount = 0;
    charged = true;
    AddStat(PropertyType::Attack, buffKey, Vector2(0, bonusPercent));
    ShowLabel(buffKey, Format("蓄力 攻击+{0:F0}%", bonusPercent * 100));
    Log::Info(Format("⚡ 蓄力完成：下次攻击+{0}%", bonusPercent * 100));
}

void ChargeEffect::OnBindBattle(Battle& battle)
{
    battle.uOnMakeAttack.Add(this, &ChargeEffect::OnMakeAttack);
}

void ChargeEffect::OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& hit, Ref<SkillRelease> sender,
                                Ref<Character>)
{
    // Only the wearer's own attack uses up the charge, and without one there is nothing to remove.
    if (!hit || !sender || !(sender->fromBody == owner) || !charged)
        return;
    RemoveStat(PropertyType::Attack, buffKey);
    HideLabel(buffKey);
    Log::Info("⚡ 蓄力释放");
    // Cleared so that later attacks pass straight through until OnOwnerAction charges again.
    charged = false;
}

} // namespace ringpath::game

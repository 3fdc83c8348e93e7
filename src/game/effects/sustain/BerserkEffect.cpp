/*
 * Raises attack by a fixed percentage for each full step of health the wearer has lost. Initialize
 * reads the step size and the bonus per step, corrects the step size and applies the bonus once,
 * so that a wearer already hurt gets it at once. After that, damage events from the battle call
 * UpdateBerserkBonus, which recomputes from current health and touches the stat only when the
 * result has changed.
 */
#include "game/effects/sustain/BerserkEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/stats/CharacterData.h"

#include <cmath>

namespace ringpath::game {
namespace {

constexpr int DefaultThreshold = 20;
constexpr int DefaultBonus = 6;

/// The health already lost, in percent.
float LostPercent(const CharacterData& data)
{
    // Without a positive maximum the loss counts as 0, which also avoids a division by zero.
    const float maximum = data.MaxHealth();
    return maximum > 0 ? (1 - data.Health() / maximum) * 100 : 0;
}

} // namespace

void BerserkEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    buffKey = UniqueKey("Berserk");
    static const Regex standard(WithNameBoundary(StandardPattern));
    static const Regex alternative(WithNameBoundary(AltPattern));
    // Both patterns put the step size in group 1 and the bonus in group 2, so the code below need
    // not know which one matched.
    std::optional<Match> match = standard.Search(modifiers);
    if (!match)
        match = alternative.Search(modifiers);
    if (match) {
        hpPercentThreshold = static_cast<int>(ParseValueWithQuality((*match)[1], item));
        attackPercentBonus =
            static_cast<int>(ReadNumber(ParseValueWithQuality((*match)[2], item), 0, 1000, DefaultBonus, "N"));
    } else {
        Log::Warning("[BerserkEffect] 无法解析格式: " + modifiers + "，使用默认值");
        hpPercentThreshold = DefaultThreshold;
        attackPercentBonus = DefaultBonus;
    }
    if (hpPercentThreshold > 100) {
        Log::Warning(Format("[BerserkEffect] 血量阈值不能超过100，当前值: {0}，使用100", hpPercentThreshold));
        hpPercentThreshold = 100;
    }
    // UpdateBerserkBonus divides by this value, so it must be above zero before the first update.
    if (hpPercentThreshold <= 0) {
        Log::Warning(Format("[BerserkEffect] 血量阈值必须大于0，当前值: {0}，使用默认值20", hpPercentThreshold));
        hpPercentThreshold = DefaultThreshold;
    }
    Log::Info(Format("[BerserkEffect] 初始化: 每损失{0}%血量，攻击+{1}%", hpPercentThreshold, attackPercentBonus));
    BindToOwnerBattle();
    UpdateBerserkBonus();
}

void BerserkEffect::OnBindBattle(Battle& battle)
{
    battle.mOnGetDamage.Add(this, &BerserkEffect::OnGetDamage);
}

// The arguments are ignored: the update reads the owner's own health, whoever was hit.
void BerserkEffect::OnGetDamage(Ref<Character>, Ref<Character>, const std::shared_ptr<AttackDamageMessage>&)
{
    UpdateBerserkBonus();
}

void BerserkEffect::UpdateBerserkBonus()
{
    const CharacterData* data = OwnerData();
    if (!data)
        return;
    const float lost = LostPercent(*data);
    // Only full steps count. With a threshold of 20 and a bonus of 6, a wearer at 55 of 100 health
    // has lost 45 percent: two steps, so 0.12.
    const int steps = static_cast<int>(std::floor(lost / static_cast<float>(hpPercentThreshold)));
    const float bonus = static_cast<float>(attackPercentBonus * steps) / 100;
    // Bonuses one step apart differ by at least 0.01 unless the bonus per step is 0, so this
    // tolerance hides no real change.
    if (std::abs(bonus - lastAppliedPercent) <= 0.001f)
        return;
    // The old stat and label go first, so a bonus that fell to zero leaves neither behind.
    RemoveStat(PropertyType::Attack, buffKey);
    HideLabel(buffKey);
    if (bonus > 0) {
        AddStat(PropertyType::Attack, buffKey, Vector2(0, bonus));
        ShowLabel(buffKey, Format("狂暴 攻击+{0:F0}%", bonus * 100));
        Log::Info(Format("🔥 狂暴效果更新：损失{0:F0}%血量，攻击+{1:F0}%", lost, bonus * 100));
    }
    lastAppliedPercent = bonus;
}

std::optional<EffectValueInfo> BerserkEffect::GetValueInfo() const
{
    return EffectValueInfo{"狂暴(损血)", Format("每{0}%血+{1}%攻", hpPercentThreshold, attackPercentBonus),
                           Color(0.9f, 0.3f, 0.3f, 1)};
}

RINGPATH_EQUIPMENT_EFFECT(BerserkEffect)

} // namespace ringpath::game

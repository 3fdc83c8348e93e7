/*
 * Reads a percentage from the modifier text and turns it into a crit damage stat and a label on
 * the wearer, all within Initialize.
 */
#include "game/effects/strikes/CritDmgEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Regex.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(CritDmgEffect)

void CritDmgEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    static const Regex pattern(WithNameBoundary(R"(CritDmg:(\d+(?:\([+\-]?\d+\))?))"));
    SetOwner(body, wearer, std::move(source));
    if (const std::optional<Match> found = pattern.Search(modifiers))
        bonusPercent = ReadNumber(ParseValueWithQuality((*found)[1], item), 0, 1000, 0, "暴击伤害") / 100;
    // The bonus is parsed before this exit, so GetValueInfo can show it even without owner data.
    if (!OwnerData())
        return;
    // "CritDmg:50" arrives here as 0.5.
    AddStat(PropertyType::CritDamageRatio, BuffKey, Vector2(bonusPercent, 0));
    ShowLabel(BuffKey, Format("爆裂 暴击伤害+{0:F0}%", bonusPercent * 100));
}

std::optional<EffectValueInfo> CritDmgEffect::GetValueInfo() const
{
    return EffectValueInfo{"爆裂", Format("+{0:F0}%暴伤", bonusPercent * 100), Color(1, 0.3f, 0.3f, 1)};
}

} // namespace ringpath::game

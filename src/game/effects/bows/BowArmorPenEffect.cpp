/*
 * Reads the wearer's extra bow penetration once, at setup, and keeps it as a fraction that
 * BowShootEffect looks up and adds at each shot.
 */
#include "game/effects/bows/BowArmorPenEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(BowArmorPenEffect)

void BowArmorPenEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    static const engine::Regex pattern(WithNameBoundary(R"(BowArmorPen:\+?(\d+(?:\([+\-]?\d+\))?))"));
    // The capture keeps the quality part, as in "10(+2)", for the parser to resolve. The result is
    // bounded to 100 before the division.
    if (const auto match = pattern.Search(modifiers))
        ArmorPenetration = ReadNumber(ParseValueWithQuality((*match)[1], item), 0, 100, 0, "BowArmorPen") / 100;
    Log::Info(engine::Format("🏹 弓穿透效果激活：+{0}%", ArmorPenetration * 100));
}

std::optional<EffectValueInfo> BowArmorPenEffect::GetValueInfo() const
{
    return EffectValueInfo{"弓穿透", engine::Format("+{0:F0}%", ArmorPenetration * 100), Color(0.8f, 0.4f, 0.4f, 1)};
}

} // namespace ringpath::game

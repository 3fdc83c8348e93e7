/*
 * Adding or removing a source recomputes the cached value at once, by the set's calcType, and
 * clamps it, so reading a stat is only a field access.
 */
#include "game/combat/stats/AttributeSet.h"

#include "engine/core/Math.h"

#include <cmath>

namespace ringpath::game {

AttributeSet::AttributeSet(AttributeCalcType calcType, float baseValue) : calcType(calcType)
{
    SetBase(baseValue);
}

void AttributeSet::Add(const std::string& key, Vector3 source)
{
    sources.Add(key, source);
    Recalculate();
}

void AttributeSet::Remove(const std::string& key)
{
    sources.Remove(key);
    Recalculate();
}

void AttributeSet::Clear()
{
    sources.Clear();
    value = 0;
}

void AttributeSet::Recalculate()
{
    Vector3 sum(0);
    float chanceLeft = 1;
    for (const Vector3& source : sources.ValueList()) {
        sum += source;
        // Limiting each chance to 0 through 1 keeps the product in that range too.
        chanceLeft *= 1 - Clamp(source.x, 0.0f, 1.0f);
    }
    switch (calcType) {
    // Sources (10, 0, 0), (4, 0.5, 0) and (0, 0, 0.1) give 1.1 * (14 * 1.5) = 23.1.
    case AttributeCalcType::BasePlusPercent: value = (1 + sum.z) * (sum.x * (1 + sum.y)); break;
    case AttributeCalcType::LinearAdd: value = (1 + sum.z) * sum.x; break;
    // Chances of 0.2 and 0.5 leave 0.8 * 0.5 = 0.4, so the value is 0.6.
    case AttributeCalcType::DiminishingReturn: value = 1 - chanceLeft; break;
    default: break;
    }
    // Sources near the float limits can sum to infinities whose product is not a number; no stat may be one.
    value = std::isnan(value) ? 0 : Clamp(value, MinValue, MaxValue);
}

} // namespace ringpath::game

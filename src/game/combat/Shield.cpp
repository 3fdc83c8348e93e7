/*
 * Keeps two tables by source: `shieldList` with what was granted and `valueList` with what is
 * left. Damage drains `valueList` from the front, and changes end in `Calculation`, which renews
 * the cached total before announcing it.
 */
#include "game/combat/Shield.h"

#include <numeric>

namespace ringpath::game {

void Shield::GetShield(const std::string& fromName, float amount)
{
    shieldList.Set(fromName, amount);
    valueList.Set(fromName, amount);
    Calculation();
}

void Shield::RemoveShield(const std::string& fromName)
{
    if (!valueList.Remove(fromName))
        return;
    shieldList.Remove(fromName);
    Calculation();
}

void Shield::GetDamage(float damage)
{
    while (damage > 0 && valueList.Count() > 0) {
        const auto [name, left] = valueList.GetIndex(0);
        // With 30 and 50 left, damage of 40 removes the first source and leaves 40 in the second;
        // damage equal to what is left removes the source.
        if (damage < left) {
            valueList.SetValue(0, left - damage);
            break;
        }
        valueList.Remove(name);
        damage -= left;
    }
    Calculation();
}

float Shield::GetAllShield() const
{
    const std::vector<float>& granted = shieldList.ValueList();
    return std::accumulate(granted.begin(), granted.end(), 0.0f);
}

bool Shield::HasShield(const std::string& shieldName) const
{
    float left = 0;
    return valueList.TryGetValue(shieldName, left) && left > 0;
}

void Shield::Calculation()
{
    const std::vector<float>& left = valueList.ValueList();
    value = std::accumulate(left.begin(), left.end(), 0.0f);
    mOnChangeShield(character);
}

} // namespace ringpath::game

#pragma once

#include "game/combat/buffs/Buff.h"
#include "game/combat/stats/PropertyType.h"

#include <vector>

namespace ringpath::game {

/// One timed effect of a meal: the food's modifiers under a source key of its own, and healing on each of the
/// holder's rounds, until its rounds run out. Food buffs bypass the one-per-kind list: the holder keeps any number of
/// them in a list of their own, and eating the same food twice gives two.
class FoodBuff : public Buff {
public:
    void OnRemove() override;
    void SetupFoodEffect(const std::string& name, const std::string& modifiers, bool isIndependent, bool meat);
    void SetHealPerRound(float amount) { healPerRound = amount; }
    /// The tooltip's text.
    std::string ModifiersDesc() const;
    const std::string& SourceKey() const { return _sourceKey; }

    std::string foodName;
    bool isMeat = false;
    float healPerRound = 0;

protected:
    void OnUpdate() override;
    void OnHolderAction() override;

private:
    void RemoveSelf();

    std::string _sourceKey;
    std::vector<PropertyType> _modifiedProperties;
    bool hasModifiedProperties = false;
    std::string _modifiers;
    bool _isIndependent = false;

    RINGPATH_FIELDS(FoodBuff, Buff, isMeat)
};

} // namespace ringpath::game

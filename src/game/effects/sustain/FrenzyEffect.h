#pragma once

#include "game/effects/EquipmentEffect.h"

#include <string>
#include <vector>

namespace ringpath::game {

/// Every kill gives each contributing item a timed stack of attack; one entry per distinct item.
class FrenzyEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Frenzy:(\d+))", "Frenzy:N", "狂暴：击杀敌人后攻击+N%（持续3回合）", "Frenzy:50"},
    };
    static constexpr int Duration = 3;
    static constexpr int MaxStacks = 3;

    /// One contributing item.
    struct FrenzyData {
        std::string buffKey;
        /// A fraction per stack.
        float bonusPercent = 0;
        /// The remaining rounds of each stack.
        std::vector<int> bonusStacks;
        ItemPtr item;
        std::string itemName;
        /// How many worn sources of that name feed it: copies of one item count once, and the entry stays while one
        /// of them is still worn.
        int copies = 1;
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;
    bool AddSource(const EffectSource& source) override;
    bool RemoveSource(const EffectSource& source) override;
    void AddFrenzyData(const std::string& modifiers, const ItemPtr& item);
    void RemoveFrenzyData(const std::string& modifiers, const ItemPtr& item);
    void UpdateBonus(FrenzyData& data);

    std::vector<FrenzyData> frenzyDataList;
    int dataIdCounter = 0;

protected:
    void OnOwnerAction() override;

private:
    void OnMakeKill(Ref<Body> killer, Ref<Body> killed);

    RINGPATH_FIELDS(FrenzyEffect, EquipmentEffect)
};

} // namespace ringpath::game

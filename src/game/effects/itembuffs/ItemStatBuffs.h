#pragma once

#include "game/config/BlueprintQuality.h"
#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

struct AttackDamageMessage;
class Character;
class SkillRelease;

/// Every N-th attack of its owner in a battle is a critical hit. Put on by the hero for an item with CritEveryN:+N.
class CritEveryNBuff : public EquipmentEffect {
public:
    static std::optional<int> Parse(std::string_view modifiers);
    void Initialize(Ref<Body> owner, int interval);
    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    int interval = 0;
    int attackCount = 0;

protected:
    void OnBattleStart() override { attackCount = 0; }
    void OnBindBattle(Battle& battle) override;

private:
    void HearAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> release,
                    Ref<Character> target);

    RINGPATH_FIELDS(CritEveryNBuff, EquipmentEffect)
};

/// Adds attack while its owner's health is below half, judged after each hit the owner takes.
class LowHpAttackBuff : public EquipmentEffect {
public:
    static constexpr const char* BuffKey = "LowHpAttackBuff";

    static std::optional<int> Parse(std::string_view modifiers);
    void Initialize(Ref<Body> owner, int attackBonus);
    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    void Check();

    int attackBonus = 0;
    bool isActive = false;

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void HearDamage(Ref<Character> from, Ref<Character> target, const std::shared_ptr<AttackDamageMessage>& message);

    RINGPATH_FIELDS(LowHpAttackBuff, EquipmentEffect)
};

/// Turns every `convertRatio` points of one property into one point of another, recomputed when the source changes.
class StatConvertBuff : public EquipmentEffect {
public:
    struct StatConvertData {
        PropertyType SourceProperty = PropertyType::Defense;
        PropertyType TargetProperty = PropertyType::Attack;
        float ConvertRatio = 1;
    };

    static std::optional<StatConvertData> Parse(std::string_view modifiers, BlueprintQuality quality);
    void Initialize(Ref<Body> owner, PropertyType source, PropertyType target, float ratio);
    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    /// Computes the bonus again from the source's present value.
    void Recompute();

    PropertyType sourceProperty = PropertyType::Defense;
    PropertyType targetProperty = PropertyType::Attack;
    float convertRatio = 1;
    std::string buffKey;
    float lastSourceValue = -1;

protected:
    void OnUpdate() override;

    RINGPATH_FIELDS(StatConvertBuff, EquipmentEffect)
};

} // namespace ringpath::game

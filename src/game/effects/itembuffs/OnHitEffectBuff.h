#pragma once

#include "game/effects/EquipmentEffect.h"

#include <array>

namespace ringpath::game {

struct AttackDamageMessage;
class SkillRelease;

/// The hero's one holder of the worn items' on-hit sources: burn, weaken, haste (on itself), poison and slow on the
/// target after each of its attacks, and slow on whoever hits it. One source per item and kind; equal ones may repeat.
class OnHitEffectBuff : public EquipmentEffect {
public:
    using Pair = std::array<int, 2>;
    using Triple = std::array<int, 3>;

    // The entries, searched anywhere in an item's modifiers (at a name boundary); an increment "(+G)" after a number
    // is accepted and ignored.
    static constexpr std::string_view BurnOnHitPattern = R"(BurnOnHit:\+(\d+)(?:\(\+\d+\))?\+(\d+)(?:\(\+\d+\))?)";
    static constexpr std::string_view WeakenOnHitPattern = R"(WeakenOnHit:(\d+)(?:\(\+\d+\))?@(\d+)(?:\(\+\d+\))?)";
    static constexpr std::string_view HasteOnHitPattern = R"(HasteOnHit:(\d+)(?:\(\+\d+\))?@(\d+)(?:\(\+\d+\))?)";
    static constexpr std::string_view SlowOnTakeDamagePattern =
        R"(SlowOnTakeDamage:(\d+)(?:\(\+\d+\))?@(\d+)(?:\(\+\d+\))?)";
    static constexpr std::string_view PoisonOnHitPattern =
        R"(Poison(?:OnHit)?:(\d+)(?:\(\+\d+\))?:(\d+)(?:\(\+\d+\))?:(\d+)(?:\(\+\d+\))?)";
    static constexpr std::string_view SlowOnHitPattern = R"(SlowOnHit:(\d+)(?:\(\+\d+\))?@(\d+)(?:\(\+\d+\))?)";

    static std::optional<Pair> ParseBurnOnHit(std::string_view modifiers);
    static std::optional<Pair> ParseWeakenOnHit(std::string_view modifiers);
    static std::optional<Pair> ParseHasteOnHit(std::string_view modifiers);
    static std::optional<Pair> ParseSlowOnTakeDamage(std::string_view modifiers);
    static std::optional<Pair> ParseSlowOnHit(std::string_view modifiers);
    static std::optional<Triple> ParsePoisonOnHit(std::string_view modifiers);

    void Initialize(Ref<Body> owner, Ref<Hero> hero);
    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    void AddBurnEffect(int chance, int damage);
    void RemoveBurnEffect(int chance, int damage);
    void AddWeakenOnHitEffect(int stacks, int rounds);
    void RemoveWeakenOnHitEffect(int stacks, int rounds);
    void AddHasteOnHitEffect(int stacks, int rounds);
    void RemoveHasteOnHitEffect(int stacks, int rounds);
    void AddSlowOnTakeDamageEffect(int stacks, int rounds);
    void RemoveSlowOnTakeDamageEffect(int stacks, int rounds);
    void AddPoisonOnHitEffect(int chance, int stacks, int rounds);
    void RemovePoisonOnHitEffect(int chance, int stacks, int rounds);
    void AddSlowOnHitEffect(int stacks, int rounds);
    void RemoveSlowOnHitEffect(int stacks, int rounds);
    void ClearEffects();
    bool HasAnyEffect() const;

    std::vector<Pair> burnEffects, weakenOnHitEffects, hasteOnHitEffects, slowOnTakeDamageEffects, slowOnHitEffects;
    std::vector<Triple> poisonOnHitEffects;

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void HearMadeAttack(Ref<SkillRelease> release, Ref<Body> target, const std::shared_ptr<AttackDamageMessage>&);
    void HearTakenAttack(Ref<SkillRelease> release, Ref<Body> target, const std::shared_ptr<AttackDamageMessage>&);

    RINGPATH_FIELDS(OnHitEffectBuff, EquipmentEffect)
};

} // namespace ringpath::game

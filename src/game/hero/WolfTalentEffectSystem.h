#pragma once

#include "framework/component/QorBehaviour.h"
#include "framework/values/RefValue.h"
#include "game/combat/stats/PropertyType.h"

#include <array>
#include <memory>
#include <string>

namespace ringpath::game {

class Body;
class GameContext;
class Hero;
struct AttackDamageMessage;
struct WolfTalentData;

/// The battle-time side of the hero's talent, on the hero's body: the talent's dodge, more damage taken, lifesteal,
/// a change to every heal, and the gambler's random gain and loss from each battle's start to its end. The talent
/// system puts it on the body and re-initialises it at each application.
class WolfTalentEffectSystem : public framework::QorBehaviour {
public:
    static constexpr std::array<PropertyType, 5> GamblerProperties{PropertyType::Attack, PropertyType::Defense,
                                                                   PropertyType::MaxHealth, PropertyType::AttackSpeed,
                                                                   PropertyType::Crit};

    /// The one made last, or none.
    static WolfTalentEffectSystem* Instance();

    /// Binds to a talent; none leaves it inactive.
    void Initialize(Ref<Hero> hero, Ref<Body> body, const WolfTalentData* talent);
    void Cleanup();

    float GetArmorPenetrationBonus() const;
    int GetThornsExtraHits() const;
    float GetDurabilityReduction() const;
    int GetMaxSatietyBonus() const;
    bool CannotEatMeat() const;
    static std::string GetPropertyDisplayName(PropertyType type);

    bool DeathSaveTriggered = false;
    /// Empty while no gambler stats are on.
    const std::string& GamblerKey() const { return gamblerKey; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Subscribe();
    void Unsubscribe();
    void RemovePassiveEffects();
    void RemoveGamblerStats();
    void RollGambler();

    void OnBattleStart(GameContext& context);
    void OnBattleEnd(GameContext& context);
    void OnGetDamage(const std::shared_ptr<AttackDamageMessage>& message, Ref<Body> from);
    void OnMakeDamage(const std::shared_ptr<AttackDamageMessage>& message, Ref<Body> target);
    void OnRecoverHealth(framework::RefFloat& amount);

    Ref<Hero> hero;
    Ref<Body> body;
    /// A copy, so that a library reload cannot leave it dangling.
    std::shared_ptr<const WolfTalentData> talent;
    std::string gamblerKey;
    PropertyType gamblerGain = PropertyType::Attack;
    PropertyType gamblerLoss = PropertyType::Attack;
    bool subscribed = false;

    RINGPATH_FIELDS(WolfTalentEffectSystem, QorBehaviour)
};

} // namespace ringpath::game

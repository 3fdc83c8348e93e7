#pragma once

#include "game/combat/buffs/Buff.h"
#include "game/combat/stats/PropertyType.h"

#include <vector>

namespace ringpath::game {

/// A buff of layers, each one flat point of one stat and each with its own rounds; the stat carries as many points as
/// there are layers, under the kind's source key. Haste, slow and weaken differ only in their row of the table.
class LayeredStatBuff : public Buff {
public:
    /// What one kind writes.
    struct Kind {
        /// The word of its description.
        std::string_view word;
        std::string_view modifierKey;
        PropertyType stat;
        /// The modifier written for n layers.
        std::string_view modifierPattern;
        bool harmful;
    };

    static const Kind Haste, Slow, Weaken;

    std::string BuffDescription() const override;
    void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage) override;
    void OnRemove() override;

    std::string modifierKey;
    /// Rounds left of each layer, oldest first.
    std::vector<int> layerRounds;

protected:
    explicit LayeredStatBuff(const Kind& kind);
    void OnHolderAction() override;
    void OnBattleEnd() override;

private:
    void ApplyEffect();
    void RemoveEffect();
    void AfterChange();

    const Kind& kind;

    RINGPATH_FIELDS(LayeredStatBuff, Buff, modifierKey)
};

} // namespace ringpath::game

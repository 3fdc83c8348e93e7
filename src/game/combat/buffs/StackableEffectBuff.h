#pragma once

#include "game/combat/buffs/Buff.h"

#include <vector>

namespace ringpath::game {

/// A buff that holds several applications at once as stacks, each a value with its own rounds; it acts through the
/// total of the values. Every stack loses a round on each action of the holder, and the buff leaves when none is left
/// or the battle ends. It does not leave a holder that died.
class StackableEffectBuff : public Buff {
public:
    struct Stack {
        float value = 0;
        int rounds = 0;
    };

    /// Counts rounds and ends with the battle; a kind may also watch the holder's hits.
    explicit StackableEffectBuff(bool watchesAttacks = false);

    float TotalValue() const;
    std::string BuffDescription() const override;
    void OnAdd() override;
    void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage) override;
    void OnRemove() override;

    virtual std::string EffectUnit() const = 0;
    virtual std::string EffectName() const = 0;
    /// One more stack without an application, as the battle-start effects add them.
    virtual void AddStack(float value, int duration);

    std::vector<Stack> stacks;

protected:
    void OnUpdate() override {}
    void OnHolderAction() override;
    /// `level` as the kind counts the total: percent points for fractions, plain points otherwise.
    virtual void RecountLevel();
    /// After the list changed: the rounds shown are the longest left.
    void RecountRounds();
    /// Hook for kinds whose effect is rebuilt from what is left.
    virtual void OnStacksChanged() {}

private:
    RINGPATH_FIELDS(StackableEffectBuff, Buff)
};

} // namespace ringpath::game

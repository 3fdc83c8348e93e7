#pragma once

#include "../combat/BattleScene.h"

namespace ringpath::game {

/// A battle scene that starts battles as an enemy camp does, with the hooks before and after, and lets a body's
/// rounds pass one completed action at a time.
class EffectBattleScene : public BattleScene {
protected:
    Ref<BattleInstance> Begin(Ref<Hero> hero, std::vector<Ref<Body>> enemies, std::vector<Ref<Body>> team = {})
    {
        GameContent::Run(GameContent::battleContent().UOnCreateBattle);
        const Ref<BattleInstance> battle = Start(hero, std::move(enemies), std::move(team));
        GameContent::Run(GameContent::battleContent().MOnCreateBattle);
        return battle;
    }

    static void OwnerActs(Ref<Body> body, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            GameContent::Run(GameContent::battleContent().UOnActionComplete, body);
    }
};

} // namespace ringpath::game

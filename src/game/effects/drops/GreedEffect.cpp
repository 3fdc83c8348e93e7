/*
 * Supplies the entry name, buff key, display texts and colour with which the base class shows the
 * gold bonus.
 */
#include "game/effects/drops/GreedEffect.h"

namespace ringpath::game {

const ShownBonusEffect::Texts& GreedEffect::Shown() const
{
    static const Texts texts{"Greed", BuffKey,    "贪婪 金币+{}%",         "💰 贪婪之戒：金币掉落+{}%",
                             "贪婪",  "+{}%金币", Color(1, 0.85f, 0.2f, 1)};
    return texts;
}

RINGPATH_EQUIPMENT_EFFECT(GreedEffect)

} // namespace ringpath::game

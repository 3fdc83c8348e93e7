/*
 * Supplies the entry name, buff key, display texts and colour with which the base class shows the
 * drop rate bonus.
 */
#include "game/effects/drops/LuckyEffect.h"

namespace ringpath::game {

const ShownBonusEffect::Texts& LuckyEffect::Shown() const
{
    static const Texts texts{"Lucky", BuffKey,    "幸运 掉落+{}%",           "🍀 幸运之戒：掉落率+{}%",
                             "幸运",  "+{}%掉落", Color(0.3f, 0.9f, 0.3f, 1)};
    return texts;
}

RINGPATH_EQUIPMENT_EFFECT(LuckyEffect)

} // namespace ringpath::game

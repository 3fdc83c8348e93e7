#pragma once

#include "engine/core/Enum.h"

namespace ringpath::game {

/// The kinds of buff, numbered from 0 after `none`. A body holds at most one buff of each kind, except food buffs, of
/// which it may hold any number.
enum class BuffID {
    none = -1,
    中毒,
    食物增益,
    鹿灵轻盈,
    点燃,
    减速,
    加速,
    虚弱,
    亡灵刺骨,
    超重,
    护甲穿透,
    防御加成,
    流血,
    冰冻,
    眩晕,
    破甲,
    雷电,
};
RINGPATH_ENUM(BuffID, none, 中毒, 食物增益, 鹿灵轻盈, 点燃, 减速, 加速, 虚弱, 亡灵刺骨, 超重, 护甲穿透, 防御加成, 流血,
              冰冻, 眩晕, 破甲, 雷电)

// Saved data and templates hold the numbers.
static_assert(static_cast<int>(BuffID::雷电) == 15);

} // namespace ringpath::game

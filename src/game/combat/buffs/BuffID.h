#pragma once

#include "engine/core/Enum.h"

namespace ringpath::game {

/// The kinds of buff. A body holds at most one buff of each kind, except food buffs, of which it may hold any number.
enum class BuffID {
    none = -1,
    中毒 = 0,
    食物增益 = 1,
    鹿灵轻盈 = 2,
    点燃 = 3,
    减速 = 4,
    加速 = 5,
    虚弱 = 6,
    亡灵刺骨 = 7,
    超重 = 8,
    护甲穿透 = 9,
    防御加成 = 10,
    流血 = 11,
    冰冻 = 12,
    眩晕 = 13,
    破甲 = 14,
    雷电 = 15,
};
RINGPATH_ENUM(BuffID, none, 中毒, 食物增益, 鹿灵轻盈, 点燃, 减速, 加速, 虚弱, 亡灵刺骨, 超重, 护甲穿透, 防御加成, 流血,
              冰冻, 眩晕, 破甲, 雷电)

} // namespace ringpath::game

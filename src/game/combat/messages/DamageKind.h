#pragma once

#include "engine/core/Enum.h"

namespace ringpath::game {

/// The kind of damage that a hit or a tick carries. Only `普通伤害` hits can be critical or dodged.
enum class 真实伤害类型 {
    普通伤害 = 0,
    毒 = 1,
    火 = 2,
    特殊 = 3,
    雷 = 4,
};
RINGPATH_ENUM(真实伤害类型, 普通伤害, 毒, 火, 特殊, 雷)

} // namespace ringpath::game

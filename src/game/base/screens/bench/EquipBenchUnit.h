#pragma once

#include "game/base/screens/bench/BenchUnit.h"

namespace ringpath::game {

/// One weapon recipe of the equipment bench's list: the product in the frame of its default quality and its count,
/// frame included dimmed while the materials are short. Nothing is reported to the tutorial.
class EquipBenchUnit : public BenchUnit {
    RINGPATH_FIELDS(EquipBenchUnit, BenchUnit)
};

} // namespace ringpath::game

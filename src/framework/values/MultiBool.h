#pragma once

#include "framework/values/Combination.h"

namespace ringpath::framework {

/// A flag that is the AND or the OR of the flags handed out to its contributors. It reports only real changes, and
/// reads false until its first recalculation, even when an empty AND would be true.
class MultiBool : public Combination<bool> {
public:
    enum class LogicMode { AND = 0, OR = 1 };

    explicit MultiBool(LogicMode logicMode = LogicMode::OR) : logicMode(logicMode) {}

    void ReCalculate() override;
    /// Empties the list, then recalculates.
    void Clear();
    /// Does not recalculate: the value catches up at the next change of a remaining flag.
    void RemoveHandler(const Handler& handler) { Forget(handler); }

    LogicMode logicMode;
};

} // namespace ringpath::framework

#pragma once

#include "framework/values/Combination.h"

namespace ringpath::framework {

/// A number that is the sum or the product of the numbers handed out to its contributors. It reports every
/// recalculation, whether or not the value changed.
class MultiFloat : public Combination<float> {
public:
    enum class LogicMode { AND = 0, MUL = 1 };

    explicit MultiFloat(LogicMode logicMode, Callback<void(float)> onValueChange = nullptr);

    void ReCalculate() override;
    /// Recalculates, whether or not it was there.
    void RemoveHandler(const Handler& handler);

    LogicMode logicMode;
};

} // namespace ringpath::framework

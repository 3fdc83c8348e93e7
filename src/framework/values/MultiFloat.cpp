/*
 * Folds the listed numbers into a neutral start, 0 for the sum and 1 for the product, which is
 * also what a null box counts as. Boxes of 2 and 3 give 5 or 6.
 */
#include "framework/values/MultiFloat.h"

namespace ringpath::framework {

MultiFloat::MultiFloat(LogicMode logicMode, Callback<void(float)> listener) : logicMode(logicMode)
{
    onValueChange.Add(std::move(listener));
}

void MultiFloat::ReCalculate()
{
    float result = 0;
    if (logicMode == LogicMode::AND) {
        for (const Handler& handler : handlerList)
            result += handler ? handler->Value() : 0;
    } else if (logicMode == LogicMode::MUL) {
        result = 1;
        for (const Handler& handler : handlerList)
            result *= handler ? handler->Value() : 1;
    }
    value = result;
    onValueChange(value);
}

void MultiFloat::RemoveHandler(const Handler& handler)
{
    Forget(handler);
    ReCalculate();
}

} // namespace ringpath::framework

/*
 * Folds the listed flags into a neutral start, true for AND and false for OR, and counts a null
 * box as false. `Clear` on an AND therefore gives true.
 */
#include "framework/values/MultiBool.h"

namespace ringpath::framework {

void MultiBool::ReCalculate()
{
    bool result = logicMode == LogicMode::AND;
    for (const Handler& handler : handlerList) {
        const bool flag = handler && handler->Value();
        if (logicMode == LogicMode::AND)
            result = result && flag;
        else if (logicMode == LogicMode::OR)
            result = result || flag;
    }
    if (result == value)
        return;
    value = result;
    onValueChange(value);
}

void MultiBool::Clear()
{
    handlerList.clear();
    ReCalculate();
}

} // namespace ringpath::framework

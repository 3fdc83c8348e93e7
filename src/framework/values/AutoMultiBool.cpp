/*
 * Keeps pairs of owner and flag, searched in order, and combines them afresh on each reading.
 * `Value` first drops the pairs whose owner is gone, so a true flag left by a destroyed owner
 * cannot hold the result.
 */
#include "framework/values/AutoMultiBool.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace ringpath::framework {

RefBool& AutoMultiBool::operator[](Ref<Component> sender)
{
    for (auto& [owner, flag] : dic)
        if (owner == sender)
            return *flag;
    // The box has its own allocation, so the returned reference survives growth of the list.
    return *dic.emplace_back(sender, std::make_unique<RefBool>()).second;
}

bool AutoMultiBool::Value()
{
    std::erase_if(dic, [](const auto& entry) { return !entry.first; });
    const bool result = std::ranges::any_of(dic, [](const auto& entry) { return entry.second->Value(); });
    if (result != lastValue && !onValueChange.IsEmpty()) {
        lastValue = result;
        onValueChange(result);
    }
    return result;
}

void AutoMultiBool::Log() const
{
    for (const auto& [owner, flag] : dic)
        if (owner)
            engine::Log::Info(Format("{0} : {1} : {2}", owner->GetNode()->Name(), owner->DebugName(), flag->Value()));
}

} // namespace ringpath::framework

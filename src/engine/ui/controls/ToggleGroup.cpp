/*
 * Finds its toggles anew at each call instead of keeping a list, so none has to sign on or off.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include "engine/ui/controls/Toggle.h"

namespace ringpath::engine {

RINGPATH_REGISTER(ToggleGroup)

Ref<Toggle> ToggleGroup::ActiveToggle() const
{
    for (const Ref<Toggle>& toggle : Members())
        if (toggle->IsOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::SwitchOffAllBut(const Toggle& keep, bool notify) const
{
    for (const Ref<Toggle>& toggle : Members())
        if (toggle && toggle != &keep)
            notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
}

std::vector<Ref<Toggle>> ToggleGroup::Members() const
{
    std::vector<Ref<Toggle>> members = GetNode()->GetAllInChildren<Toggle>(Search::IncludeInactive);
    // The toggle's own `Group` decides, so one that names another group is dropped even when it
    // stands under this node.
    std::erase_if(members, [this](const Ref<Toggle>& toggle) { return toggle->Group() != this; });
    return members;
}

} // namespace ringpath::engine

/*
 * Gives the container templates out-of-line throws.
 */
#include "framework/containers/ContainerErrors.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

namespace ringpath::framework::detail {

void ThrowPositionOutside(int index, int count)
{
    throw Error(fmt::format("position {} is outside the {} entries", index, count));
}

// `BList::Foreach` calls this after the action returns, so the action's change stays made.
void ThrowChangedDuringWalk()
{
    throw Error("a container was changed while it was being walked");
}

} // namespace ringpath::framework::detail

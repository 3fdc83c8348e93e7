/*
 * Draws nothing of its own, but has the shared world pass draw the group's members in its place.
 */
#include "engine/render/world/SortingGroup.h"

#include "engine/core/Store.h"
#include "engine/render/world/WorldPass.h"

namespace ringpath::engine {

RINGPATH_REGISTER(SortingGroup)

void SortingGroup::Draw(DrawList& list, const WorldView& view) const
{
    Store::Get<WorldPass>().DrawMembers(list, *this, view);
}

} // namespace ringpath::engine

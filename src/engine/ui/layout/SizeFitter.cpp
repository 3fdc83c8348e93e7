/*
 * Marks an active fitter's rectangle stale when it changes, so that its size is fitted again.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/ui/layout/Layouts.h"

namespace ringpath::engine {

RINGPATH_REGISTER(SizeFitter)

void SizeFitter::OnRectChanged()
{
    if (IsActive())
        Layouts::MarkStale(*GetRectTransform());
}

} // namespace ringpath::engine

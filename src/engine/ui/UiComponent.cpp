/*
 * Ties a component to the rectangle on its node, and passes word of layout changes on to
 * `Layouts`.
 */
#include "engine/ui/UiComponent.h"

#include "engine/ui/layout/Layouts.h"

namespace ringpath::engine {

RINGPATH_REGISTER(UiComponent)

void UiComponent::OnPlaced(Keep)
{
    rectTransform = GetNode()->GetOrAdd<RectTransform>();
}

void UiComponent::MarkLayoutChanged() const
{
    // Before `OnPlaced` there is no rectangle to mark.
    if (RectTransform* rect = rectTransform.Get())
        Layouts::MarkChanged(*rect);
}

} // namespace ringpath::engine

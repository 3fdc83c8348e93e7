/*
 * Measures the source on each update and writes the capped size to the LayoutElement that OnStart
 * found on the same node; without one, nothing happens.
 */
#include "game/presentation/widgets/LayoutElementEx.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/Layouts.h"

namespace ringpath::game {

RINGPATH_REGISTER(LayoutElementEx)

void LayoutElementEx::OnStart()
{
    layoutElement = GetNode()->Get<LayoutElement>();
}

void LayoutElementEx::OnUpdate()
{
    if (!layoutElement)
        return;
    if (sourceLayout) {
        RectTransform& rect = *sourceLayout->GetRectTransform();
        // The height can depend on the width, so the width is measured first and passed on.
        const float width = Layouts::Measure(rect, AxisX).preferred;
        Ask({width, Layouts::Measure(rect, AxisY, width).preferred});
    }
    if (sourceText)
        Ask({sourceText->PreferredWidth(), sourceText->PreferredHeight()});
}

void LayoutElementEx::Ask(Vector2 wanted)
{
    // With a limit of 300, a wanted height of 420 becomes 300 and one of 120 stays. A disabled
    // axis is not written.
    if (enableHeight)
        layoutElement->SetPreferredHeight(std::min(maxHeight, wanted.y));
    if (enableWidth)
        layoutElement->SetPreferredWidth(std::min(maxWidth, wanted.x));
}

} // namespace ringpath::game

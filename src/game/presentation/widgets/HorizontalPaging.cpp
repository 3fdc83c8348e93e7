/*
 * Works on the scroll view's normalised position, where 0 is the left end and 1 the right: a page
 * becomes a share of the scrollable room, and the buttons are shown by the same position. Turn
 * leaves the buttons as they are, so UpdateButtons has to follow it.
 */
#include "game/presentation/widgets/HorizontalPaging.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>

namespace ringpath::game {
namespace {

bool Measurable(const Ref<ScrollView>& view)
{
    return view && view->Content() && view->Viewport();
}

void SetShown(const Ref<Button>& button, bool shown)
{
    if (button)
        button->GetNode()->SetActive(shown);
}

} // namespace

bool HorizontalPaging::NeedsScrolling(const Ref<ScrollView>& view)
{
    return Measurable(view) && view->Content()->Width() - view->Viewport()->Width() > 1;
}

float HorizontalPaging::PageSize(const Ref<ScrollView>& view)
{
    if (!Measurable(view))
        return 0.3f;
    // The position spans the room, not the content: content of 1000 in a viewport of 400 leaves
    // 600, so a page is 400 / 600, about 0.67.
    const float room = view->Content()->Width() - view->Viewport()->Width();
    return room > 0 ? view->Viewport()->Width() / room : 1;
}

void HorizontalPaging::UpdateButtons(const Ref<ScrollView>& view, const Ref<Button>& left, const Ref<Button>& right)
{
    const bool scrolls = NeedsScrolling(view);
    const float position = view ? view->HorizontalPosition() : 0;
    // The margins hide a button when the position stops just short of an end.
    SetShown(left, scrolls && position > 0.01f);
    SetShown(right, scrolls && position < 0.99f);
}

void HorizontalPaging::Turn(const Ref<ScrollView>& view, int pages)
{
    if (view)
        view->SetHorizontalPosition(
            std::clamp(view->HorizontalPosition() + static_cast<float>(pages) * PageSize(view), 0.0f, 1.0f));
}

} // namespace ringpath::game

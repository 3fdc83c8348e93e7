#include "check/Check.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Theme.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/layout/Layouts.h"

namespace ringpath::check {

/// A finger must be able to hit every control of every screen and scene: each is at least a touch target wide and high
/// once its template is laid out on the 1080 x 1920 layout. Everything in a template is switched on first, so that the
/// patterns of list entries and the panels that code opens are measured with the rest; no game runs, as the copy's top
/// stays off.
RINGPATH_CHECK(EveryControlCanBeTouched)
{
    const float touch = Theme::Get<float>("size.touch");
    // A pixel to a unit, so that what the canvases scale to comes out in layout units.
    Screen::SetSize({static_cast<int>(Screen::layoutSize.x), static_cast<int>(Screen::layoutSize.y)});
    const Ref<Node> holder = Node::Create("ringpath-check");
    holder->SetActive(false);
    holder->Add<RectTransform>()->SetSize(Screen::layoutSize);
    std::vector<std::string> paths = Resources::List("UI");
    std::ranges::copy(Resources::List("Scenes"), std::back_inserter(paths));
    for (const std::string& path : paths) {
        const Ref<Node> original = Resources::Load<Node>(path);
        if (!original)
            continue;
        const Ref<Node> copy = Instantiate(original, holder);
        copy->VisitTree(Search::IncludeInactive, [](Node& node) {
            node.SetActive(true);
            return true;
        });
        Layouts::Rebuild(copy);
        copy->VisitTree(Search::IncludeInactive, [&](Node& node) {
            const Selectable* control = node.GetPointer<Selectable>();
            const RectTransform* rect = RectTransform::Of(node);
            if (!control || !rect || !control->IsEnabled() || !control->IsSwitchedOn())
                return true;
            const Rect seen = rect->ScreenRect();
            if (seen.width < touch || seen.height < touch)
                Log::Error("{}: {} is {:.0f} x {:.0f}, under the {:.0f} of a touch target", path,
                           node.Path().substr(holder->Path().size() + 1), seen.width, seen.height, touch);
            return true;
        });
        copy->DestroyNow();
    }
}

} // namespace ringpath::check

/*
 * Resolves a script's words to screen points and lists what is on the screen, both by walking the
 * active nodes. Find and Tree share VisibleRect as their test of what counts as seen, and both
 * rebuild the layouts first so that the rects are current; VisibleRect and IsDrawnOver do no such
 * rebuild themselves. Screen y grows upwards and layout y downwards, so coordinates pass through
 * ToScreen on the way in and ToLayout on the way out.
 */
#include "drive/Targets.h"

#include "drive/Controls.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Group.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/debug/DebugLayer.h"
#include "engine/ui/layout/Layouts.h"

namespace ringpath::drive {
namespace {

/// Every active node of the scene, then of the kept ones, in the order of the tree.
template <class Visit>
void VisitNodes(Visit visit)
{
    for (const Ref<Node>& top : World::TopNodes())
        if (top->IsActive())
            top->VisitTree(Search::ActiveOnly, [&](Node& node) {
                visit(node);
                return true;
            });
}

// Gives nothing unless the word is exactly two numbers around a comma, so that a node name with a
// comma still reaches the search by name.
std::optional<Vector2> ParsePoint(const std::string& word)
{
    const std::vector<std::string> parts = Text::Split(word, ",");
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<float> x = ParseFloat(parts[0]);
    const std::optional<float> y = ParseFloat(parts[1]);
    if (!x || !y)
        return std::nullopt;
    return Targets::ToScreen({*x, *y});
}

bool Answers(const Node& node, const std::string& word)
{
    if (Targets::IsQuoted(word)) {
        // The whole text must match, without the quotes, and a label that is off or fully
        // transparent does not answer.
        const Label* label = node.GetPointer<Label>();
        return label && label->IsEnabled() && label->Alpha() > 0 && label->GetText() == word.substr(1, word.size() - 2);
    }
    if (Text::Contains(word, "/")) {
        const std::string path = node.Path();
        // The added slash makes the match start at a whole name: `Menu/Play` finds
        // `Root/Menu/Play` but not `Root/SubMenu/Play`.
        return path == word || path.ends_with("/" + word);
    }
    return node.Name() == word;
}

/// The index of its layer among those drawn, and of the node in its layer's drawing order.
std::pair<int, int> DrawingPlace(const Node& node)
{
    // Climbs from the node itself to the nearest canvas that is a layer.
    const Node* layer = &node;
    while (layer && !(layer->GetPointer<Canvas>() && layer->GetPointer<Canvas>()->IsLayer()))
        layer = layer->ParentPointer();
    const std::span<Canvas* const> layers = Canvases::Get().Layers();
    const auto canvas = std::ranges::find_if(layers, [&](const Canvas* each) { return each->GetNode() == layer; });
    // Sorts below every drawn place, so a node outside the drawn layers is over nothing.
    if (!layer || canvas == layers.end())
        return {-1, -1};

    // Counts parents before their children and earlier siblings before later ones. In a layer with
    // children A and B, where A holds A1, the layer is 0, A 1, A1 2 and B 3. A node under a child
    // that IsPartOfLayer refuses is not reached and keeps -1.
    int index = 0;
    int found = -1;
    const auto walk = [&](const auto& self, const Node& each) -> void {
        if (&each == &node)
            found = index;
        ++index;
        for (const auto& child : each.ChildSpan())
            if (found < 0 && IsPartOfLayer(*child))
                self(self, *child);
    };
    walk(walk, *layer);
    return {static_cast<int>(canvas - layers.begin()), found};
}

std::string Describe(const Rect& screenRect)
{
    const Rect rect = Targets::ToLayout(screenRect);
    return fmt::format("{},{} {}x{}", RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width),
                       RoundToInt(rect.height));
}

} // namespace

std::optional<Target> Targets::Find(const std::string& word)
{
    Layouts::RebuildAll();
    // A quoted word is never taken for a point, so `"3,4"` looks for a label with that text.
    if (!IsQuoted(word))
        if (const std::optional<Vector2> point = ParsePoint(word))
            return Target{.node = nullptr, .point = *point};

    std::optional<Target> found;
    VisitNodes([&](Node& node) {
        // The walk runs on after a match, but only the first is kept. A hidden match is passed
        // over, so a later visible node of the same name can still be found.
        if (found || !Answers(node, word))
            return;
        if (const Rect seen = VisibleRect(node); !seen.IsEmpty())
            found = Target{.node = &node, .point = seen.Center()};
    });
    if (!found && IsQuoted(word))
        // The texts of the developers' panels, which are drawn over everything and belong to no node.
        for (const DebugLayer::Caption& caption : DebugLayer::Captions())
            if (!caption.visibleRect.IsEmpty() && caption.layout.GetText() == word.substr(1, word.size() - 2))
                return Target{.node = nullptr, .point = caption.visibleRect.Center()};
    return found;
}

Rect Targets::VisibleRect(const Node& node)
{
    const RectTransform* rect = RectTransform::Of(node);
    const Canvas* canvas = node.GetInParents<Canvas>().Get();
    if (!rect || !canvas || !canvas->IsActive() || Group::AlphaAt(node) <= 0)
        return {};
    Rect seen = rect->ScreenRect().Intersection(Screen::Area());
    // Each enabled clip above the node cuts the rect further; a ClipRect on the node itself is not
    // applied. A node from x 100 to 300 in a clip from 0 to 200 keeps 100 to 200, so its centre is
    // 150.
    for (const Node* each = node.ParentPointer(); each && !seen.IsEmpty(); each = each->ParentPointer())
        if (const ClipRect* clip = each->GetPointer<ClipRect>(); clip && clip->IsEnabled())
            seen = seen.Intersection(clip->ScreenRect());
    return seen;
}

bool Targets::IsDrawnOver(const Node& above, const Node& below)
{
    // Pairs compare by layer first, and by the order within the layer only when that is equal.
    return DrawingPlace(above) > DrawingPlace(below);
}

std::vector<std::string> Targets::Tree()
{
    Layouts::RebuildAll();
    std::vector<std::string> lines;
    VisitNodes([&](Node& node) {
        const Label* label = node.GetPointer<Label>();
        const bool isText = label && label->IsEnabled() && label->Alpha() > 0 && !label->GetText().empty();
        const bool isControl = Controls::IsControl(node);
        const Rect seen = VisibleRect(node);
        if ((!isText && !isControl) || seen.IsEmpty())
            return;
        std::string line = fmt::format("{}  [{}]", node.Path(), Describe(seen));
        // Controls that cannot be worked are still listed, since the player sees them.
        if (isControl)
            line += Controls::IsInteractable(node) ? "  control" : "  control, disabled";
        if (isText)
            line += fmt::format("  \"{}\"", label->GetText());
        lines.push_back(std::move(line));
    });
    return lines;
}

Vector2 Targets::ToScreen(Vector2 layoutPoint)
{
    // On a 540 x 960 screen the scale is 0.5, so 540,480 in the layout becomes (270, 720): y is
    // (1920 - 480) * 0.5.
    const Vector2 scale = Vector2(Screen::Size()) / Screen::layoutSize;
    return {layoutPoint.x * scale.x, (Screen::layoutSize.y - layoutPoint.y) * scale.y};
}

Rect Targets::ToLayout(const Rect& screenRect)
{
    const Vector2 scale = Screen::layoutSize / Vector2(Screen::Size());
    // The top edge, the rect's greatest y on the screen, becomes the layout's y. On a 540 x 960
    // screen, a rect at (100, 200) of 50 x 40 becomes 200,1440 and 100 x 80.
    return {screenRect.x * scale.x, (Screen::Height() - screenRect.Max().y) * scale.y, screenRect.width * scale.x,
            screenRect.height * scale.y};
}

bool Targets::IsQuoted(const std::string& word)
{
    // The length is checked first because front() and back() need a character, and because a lone
    // quote would pass as both ends.
    return word.size() >= 2 && word.front() == '"' && word.back() == '"';
}

} // namespace ringpath::drive

#include "game/presentation/screens/ToastStack.h"

#include "engine/physics/ColliderBase.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Group.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/layout/LineLayout.h"
#include "game/presentation/screens/BaseCanvas.h"
#include "game/presentation/screens/CanvasManager.h"

#include <algorithm>
#include <limits>

namespace ringpath::game {
namespace {

/// A control larger than this share of the screen is a backdrop that closes a popup, not one to keep clear.
constexpr float backdropShare = 0.25f;
/// Layout units kept between a column raised from low on the screen and the screen's foot, clear of a panel's frame.
constexpr float footRoom = 48;
/// Layout units between the places tried, from the top down, when none of the usual ones is free.
constexpr float scanStep = 8;
/// Seconds after another screen comes to the top before the column looks again, once the screen's opening has grown it
/// to its full size.
constexpr float settleAfterOpening = 0.3f;
/// Seconds between looks while lines are shown, for a screen that changes what it holds, such as the hero's offers
/// that come in under his figures.
constexpr float lookAgainEvery = 0.5f;

/// What the toasts should keep clear of, in screen pixels: first of all the controls and titles, and then the texts.
struct Shown {
    std::vector<Rect> controls;
    std::vector<Rect> texts;
};

/// The screen that stands over the others, a popup before a full panel; null when none is open.
Ref<BaseCanvas> TopScreen()
{
    const Ref<CanvasManager> manager = CanvasManager::Singleton();
    if (!manager)
        return {};
    if (!manager->PopupPanels().empty())
        return manager->PopupPanels().back();
    return manager->FullPanels().empty() ? Ref<BaseCanvas>() : manager->FullPanels().back();
}

/// The screen rectangle of a box in the world that the pointer can hit, as the main camera shows it.
Rect OnScreen(const Bounds& box, const Camera& camera)
{
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point((corner & 1 ? box.max : box.min).x, (corner & 2 ? box.max : box.min).y,
                            (corner & 4 ? box.max : box.min).z);
        const Vector2 screen(camera.WorldToScreen(point));
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    return Rect::FromCorners(low, high);
}

bool IsWithin(const Ref<Node>& node, const Ref<Node>& root)
{
    for (Ref<Node> at = node; at; at = at->Parent())
        if (at == root)
            return true;
    return false;
}

/// The sorting order of the layer that draws the node: that of the nearest canvas above it that sorts on its own.
int LayerOrder(const Ref<Node>& node)
{
    for (Ref<Node> at = node; at; at = at->Parent())
        if (const Ref<Canvas> canvas = at->Get<Canvas>(); canvas && canvas->IsLayer())
            return canvas->SortingOrder();
    return std::numeric_limits<int>::min();
}

/// Whether `a` comes after `b` in the order of the tree, and so is drawn over it in one layer; not when either holds
/// the other.
bool IsDrawnAfter(const Ref<Node>& a, const Ref<Node>& b)
{
    const auto lineage = [](const Ref<Node>& node) {
        std::vector<Ref<Node>> line;
        for (Ref<Node> at = node; at; at = at->Parent())
            line.insert(line.begin(), at);
        return line;
    };
    const std::vector<Ref<Node>> fromA = lineage(a);
    const std::vector<Ref<Node>> fromB = lineage(b);
    std::size_t shared = 0;
    while (shared < fromA.size() && shared < fromB.size() && fromA[shared] == fromB[shared])
        ++shared;
    if (shared == 0 || shared == fromA.size() || shared == fromB.size())
        return false;
    return fromA[shared]->SiblingIndex() > fromB[shared]->SiblingIndex();
}

/// What a node shows of its rectangle inside the clipping rectangles around it, as a list that scrolls does.
Rect VisibleRect(const Ref<Node>& node, Rect rect)
{
    for (Ref<Node> at = node->Parent(); at && !rect.IsEmpty(); at = at->Parent())
        if (at->Get<ClipRect>())
            if (const Ref<RectTransform> clip = at->Get<RectTransform>())
                rect = rect.Intersection(clip->ScreenRect());
    return rect;
}

/// Whether a text names its screen or a panel in it, as the plaque over a frame does.
bool IsTitle(const Ref<Node>& node)
{
    const Ref<Node> parent = node->Parent();
    return node->Name() == "Title" || (parent && parent->Name() == "Title");
}

/// What the toasts should leave readable: the interface's controls, cells and titles, and the things in the world,
/// such as the base's building cards, that answer the pointer; and apart from those, its other texts. While a screen is
/// open, what lies under its backdrop or its panels does not count, since it is dimmed or hidden there; what it leaves
/// bare, such as the walk above the backpack, does. The toasts' own panel under `own` is left out, and so is what a
/// list has scrolled out of sight.
Shown ShownOnScreen(const Rect& screen, const Ref<Node>& own, const Ref<BaseCanvas>& top)
{
    Shown found;
    const Ref<Node> topNode = top ? top->GetNode() : Ref<Node>();
    const int topOrder = topNode ? LayerOrder(topNode) : std::numeric_limits<int>::min();
    const auto uncovered = [&](const Rect& rect) {
        const Ref<Graphic> over = HitTest::Topmost(rect.Center());
        return !over || !IsWithin(over->GetNode(), topNode);
    };
    // Within the top screen, what a panel of its own lies over, such as a dialog's scrim, is hidden too.
    const auto coveredWithin = [&](const Ref<Node>& node, const Rect& rect) {
        const Ref<Graphic> over = HitTest::Topmost(rect.Center());
        if (!over)
            return false;
        const Ref<Node> overNode = over->GetNode();
        return IsWithin(overNode, topNode) && !IsWithin(overNode, node) && !IsWithin(node, overNode) &&
               IsDrawnAfter(overNode, node);
    };
    const auto shown = [&](const Ref<Node>& node, const Rect& rect) {
        if (!topNode)
            return true;
        if (IsWithin(node, topNode))
            return !coveredWithin(node, rect);
        return LayerOrder(node) > topOrder || uncovered(rect);
    };
    const auto keep = [&](std::vector<Rect>& into, const Rect& rect) {
        if (rect.width * rect.height < backdropShare * screen.width * screen.height)
            into.push_back(rect);
    };
    const auto keepNode = [&](std::vector<Rect>& into, const Ref<Node>& node) {
        if (const Ref<RectTransform> rect = node->Get<RectTransform>())
            if (const Rect area = VisibleRect(node, rect->ScreenRect()); !area.IsEmpty() && shown(node, area))
                keep(into, area);
    };
    for (const Ref<Selectable>& control : World::FindAll<Selectable>())
        if (control->IsInteractable())
            keepNode(found.controls, control->GetNode());
    // Cells that answer a tap of their own, such as a bench's queue, are controls too.
    for (const Ref<Component>& each : World::FindAll<Component>())
        if (dynamic_cast<const PointerClickHandler*>(each.Get()) && !dynamic_cast<const Selectable*>(each.Get()))
            keepNode(found.controls, each->GetNode());
    for (const Ref<Label>& label : World::FindAll<Label>())
        if (!label->GetText().empty() && !IsWithin(label->GetNode(), own) && Group::AlphaAt(*label->GetNode()) > 0)
            keepNode(IsTitle(label->GetNode()) ? found.controls : found.texts, label->GetNode());
    if (const Ref<Camera> camera = Camera::Main())
        for (const Ref<ColliderBase>& collider : World::FindAll<ColliderBase>())
            if (const Rect area = OnScreen(collider->WorldBounds(), *camera); !topNode || uncovered(area))
                keep(found.controls, area);
    return found;
}

} // namespace

RINGPATH_REGISTER(ToastStack)

float ToastStack::ChoosePlace(const std::vector<float>& places, Vector2 size, const Rect& screen, float scale,
                              const std::vector<Rect>& controls, const std::vector<Rect>& texts)
{
    // A column too long for a place low on the screen rises until its foot is clear of the screen's edge.
    const float lowest = std::max(0.0f, screen.height / scale - size.y - footRoom);
    const auto covered = [&](float place, const std::vector<Rect>& rects) {
        const float top = screen.y + screen.height - place * scale;
        const Rect column{screen.x + (screen.width - size.x * scale) / 2, top - size.y * scale, size.x * scale,
                          size.y * scale};
        return static_cast<std::size_t>(
            std::ranges::count_if(rects, [&](const Rect& rect) { return !column.Intersection(rect).IsEmpty(); }));
    };
    // Clear of everything at one of the usual places or else anywhere; then clear of the controls, over texts.
    for (const bool spareTexts : {true, false}) {
        const auto isFree = [&](float place) {
            return covered(place, controls) == 0 && (!spareTexts || covered(place, texts) == 0);
        };
        for (const float wanted : places)
            if (isFree(std::min(wanted, lowest)))
                return std::min(wanted, lowest);
        for (float place = 0; place <= lowest; place += scanStep)
            if (isFree(place))
                return place;
    }
    float best = 0;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const float wanted : places) {
        const float place = std::min(wanted, lowest);
        if (const std::size_t count = covered(place, controls) + covered(place, texts); count < fewest) {
            best = place;
            fewest = count;
        }
    }
    return best;
}

void ToastStack::OnLateUpdate()
{
    int lines = 0;
    for (const Ref<Node>& child : GetNode()->Children())
        if (child->IsActiveSelf())
            ++lines;
    // Lines that were placed for the screens below look again once a screen that opens over those has grown.
    if (const Ref<BaseCanvas> top = TopScreen(); top != shownOver) {
        shownOver = top;
        settleIn = settleAfterOpening;
    }
    if (settleIn >= 0) {
        settleIn -= Time::UnscaledDelta();
        if (settleIn < 0 && lines > 0 && lines == shownLines)
            Settle(lines);
    }
    lookAgainIn -= Time::UnscaledDelta();
    if ((lines != shownLines || lookAgainIn < 0) && lines > 0)
        Settle(lines);
    shownLines = lines;
}

void ToastStack::Settle(int lines)
{
    const Ref<RectTransform> column = GetNode()->Get<RectTransform>();
    const Ref<Canvas> canvas = GetNode()->GetInParents<Canvas>();
    if (!column || !canvas)
        return;
    const Rect screen = canvas->GetNode()->Get<RectTransform>()->ScreenRect();
    float lineHeight = 0;
    for (const Ref<Node>& child : GetNode()->Children())
        if (const Ref<RectTransform> rect = child->Get<RectTransform>())
            lineHeight = std::max(lineHeight, rect->Height());
    const Ref<Column> layout = GetNode()->Get<Column>();
    const float spacing = layout ? layout->Spacing() : 0;
    const Vector2 size(column->Width(), lines * lineHeight + (lines - 1) * spacing);

    lookAgainIn = lookAgainEvery;
    const Shown shown = ShownOnScreen(screen, canvas->GetNode(), TopScreen());
    const float place = ChoosePlace(places, size, screen, canvas->ScaleFactor(), shown.controls, shown.texts);
    column->SetAnchoredPosition(Vector2(column->AnchoredPosition().x, -place));
}

} // namespace ringpath::game

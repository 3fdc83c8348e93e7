/*
 * Turns the state of the mouse and of each finger into events on nodes. Once a frame, in the input
 * phase, `Dispatch` hands a sample for each track to `Follow`, which finds the topmost graphic and
 * then updates hovering, the buttons and the wheel, in that order. A track keeps what has to last
 * between frames: the nodes entered and, for each button, the targets chosen as it went down.
 * `EventOf` reads that state, so it has to be set before an event is made.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/HitTest.h"

#include <algorithm>
#include <ranges>

namespace ringpath::engine {
namespace {

/// In layout units.
constexpr float dragThreshold = 12;

template <class Handler>
bool Handles(const Node& node)
{
    return std::ranges::any_of(node.ComponentSpan(), [](const auto& component) {
        return component->IsEnabled() && component->template Is<Handler>();
    });
}

/// The node itself or its nearest ancestor that has a handler of the kind.
template <class... Handlers>
Node* NearestHandling(Node* node)
{
    while (node && !(Handles<Handlers>(*node) || ...))
        node = node->ParentPointer();
    return node;
}

/// Calls every active handler on the node. A handler may change the node's components or destroy it.
template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event)
{
    // The span is fetched anew on each turn because a handler can add or remove components. An
    // empty node sends nothing, so callers can pass on a search that found none.
    for (std::size_t i = 0; node && i < node->ComponentSpan().size(); ++i) {
        Component* component = node->ComponentSpan()[i].get();
        if (component->IsActive() && component->Is<Handler>())
            Guarded(component, [&] { (dynamic_cast<Handler*>(component)->*method)(event); });
    }
}

PressState FingerState(TouchPhase phase)
{
    return {.wentDown = phase == TouchPhase::Began,
            .isHeld = phase != TouchPhase::Ended,
            .wentUp = phase == TouchPhase::Ended};
}

} // namespace

PointerDispatcher::PointerDispatcher()
{
    FrameLoop::On(Phase::Input).Add(this, &PointerDispatcher::Dispatch);
}

bool PointerDispatcher::IsPointerOverUi()
{
    const PointerDispatcher* dispatcher = Store::Find<PointerDispatcher>();
    return dispatcher && dispatcher->mouse.hovered;
}

// Sends the click alone, without a down or an up, at the centre of the target's rectangle if it
// has one.
void PointerDispatcher::Click(Ref<Node> node, PointerButton button)
{
    const Ref<Node> target = NearestHandling<PointerClickHandler>(node.Get());
    PointerEvent event{.button = button, .pressed = target};
    if (const RectTransform* rect = target ? RectTransform::Of(*target) : nullptr)
        event.position = event.pressPosition = rect->ScreenRect().Center();
    Send(target, &PointerClickHandler::OnPointerClick, event);
}

float PointerDispatcher::DragThreshold()
{
    // On a screen twice as wide as the layout, 12 units are 24 pixels.
    return dragThreshold * static_cast<float>(Screen::Width()) / Screen::layoutSize.x;
}

void PointerDispatcher::Dispatch()
{
    const PointerState& pointer = Input::GamePointer();
    Follow(mouse, {pointer.position, pointer.isPresent, pointer.buttons, pointer.wheel});

    // The other fingers are pointers of their own, which press the primary button while they touch.
    const std::optional<int> pointerFinger = Input::PointerFinger();
    const auto isOther = [&](const Touch& touch) { return touch.fingerId != pointerFinger; };
    for (const Touch& touch : Input::Touches()) {
        auto track = std::ranges::find(fingers, touch.fingerId, &Track::id);
        // The finger that drives the pointer was followed above as the mouse and must not press
        // twice. Any other is taken up only as it touches down, not in the middle of a touch.
        if (!isOther(touch) || (track == fingers.end() && touch.phase != TouchPhase::Began))
            continue;
        if (track == fingers.end())
            track = fingers.insert(fingers.end(), Track{.id = touch.fingerId});
        Follow(*track, {touch.position, true, {FingerState(touch.phase)}});
    }
    // A finger that has lifted, or that the window's loss of focus took away, leaves what it was over.
    for (Track& track : fingers) {
        const auto touch = std::ranges::find(Input::Touches(), track.id, &Touch::fingerId);
        // After a lift, the first pass has ended the press and this one only ends the hovering.
        // For a finger that vanished, the sample without `wentUp` cancels the press as well. The
        // old position is kept for those events.
        if (touch == Input::Touches().end() || !isOther(*touch) || touch->phase == TouchPhase::Ended)
            Follow(track, {.position = track.position});
    }
    std::erase_if(fingers, [](const Track& track) { return !track.isPresent; });
}

void PointerDispatcher::Follow(Track& track, const Sample& sample)
{
    track.position = sample.position;
    track.isPresent = sample.isPresent;
    const Ref<Graphic> topmost = sample.isPresent ? HitTest::Topmost(sample.position) : nullptr;
    Node* hit = topmost ? topmost->GetNode() : nullptr;

    Hover(track, hit);
    for (int button = 0; button < pointerButtonCount; ++button)
        Handle(track, static_cast<PointerButton>(button), sample.buttons[button], hit);
    if (sample.wheel != Vector2() && hit) {
        PointerEvent event = EventOf(track, PointerButton::Primary);
        event.scroll = sample.wheel;
        Send(NearestHandling<ScrollHandler>(hit), &ScrollHandler::OnScroll, event);
    }
}

void PointerDispatcher::Hover(Track& track, Ref<Node> node)
{
    if (track.hovered == node)
        return;
    std::vector<Ref<Node>> chain;
    for (Node* each = node.Get(); each; each = each->ParentPointer())
        chain.emplace_back(each);

    const PointerEvent event = EventOf(track, PointerButton::Primary);
    const std::vector<Ref<Node>> left = std::exchange(track.entered, chain);
    track.hovered = node;
    // From one button to another in the same panel, the first hears an exit and the second an
    // enter, while the panel hears neither. Exits go from the inside out, enters from the outside
    // in.
    for (const Ref<Node>& each : left)
        if (std::ranges::find(chain, each) == chain.end())
            Send(each, &PointerExitHandler::OnPointerExit, event);
    for (const Ref<Node>& each : chain | std::views::reverse)
        if (std::ranges::find(left, each) == left.end())
            Send(each, &PointerEnterHandler::OnPointerEnter, event);
}

void PointerDispatcher::Handle(Track& track, PointerButton button, const PressState& state, Node* hit)
{
    Press& press = track.presses[static_cast<int>(button)];
    if (state.wentDown) {
        // The targets stay those under the press, wherever the pointer goes next. They are stored
        // before the event is made, which names the down target.
        press = {.isDown = true, .position = track.position};
        press.downTarget = NearestHandling<PointerDownHandler>(hit);
        press.clickTarget = NearestHandling<PointerClickHandler>(hit);
        if (button == PointerButton::Primary)
            press.dragTarget = NearestHandling<BeginDragHandler, DragHandler>(hit);
        Send(press.downTarget, &PointerDownHandler::OnPointerDown, EventOf(track, button));
        return;
    }
    if (!press.isDown)
        return;
    if (!state.isHeld) {
        // Neither held nor released means that the press was taken away, which counts as
        // cancelled.
        EndPress(track, button, hit, !state.wentUp);
        return;
    }

    // A press without a drag target does not become a drag, so it can still click after moving
    // far.
    if (press.dragTarget && !press.isDragging && glm::distance(track.position, press.position) >= DragThreshold()) {
        press.isDragging = true;
        // Motion counts from the press: pressed at x 100 and first seen past the threshold at x
        // 130, the first `OnDrag` has a delta of 30 in x.
        press.dragPosition = press.position;
        Send(press.dragTarget, &BeginDragHandler::OnBeginDrag, EventOf(track, button));
    }
    if (press.isDragging && track.position != press.dragPosition) {
        PointerEvent event = EventOf(track, button);
        event.delta = track.position - press.dragPosition;
        press.dragPosition = track.position;
        Send(event.dragged, &DragHandler::OnDrag, event);
    }
}

void PointerDispatcher::EndPress(Track& track, PointerButton button, Node* hit, bool isCancelled)
{
    // Made while the press is still stored, since the exchange clears it; the handlers run with
    // the button already free, and the copy supplies the targets.
    const PointerEvent event = EventOf(track, button);
    const Press press = std::exchange(track.presses[static_cast<int>(button)], {});
    Send(press.downTarget, &PointerUpHandler::OnPointerUp, event);
    // A drag ends in a drop and then `OnEndDrag`, not in a click. A click needs the same click
    // handler under press and release, so moving from a button's icon to its label still counts. A
    // cancelled press brings neither drop nor click.
    if (press.isDragging) {
        if (!isCancelled)
            Send(NearestHandling<DropHandler>(hit), &DropHandler::OnDrop, event);
        Send(press.dragTarget, &EndDragHandler::OnEndDrag, event);
    } else if (!isCancelled && press.clickTarget && press.clickTarget == NearestHandling<PointerClickHandler>(hit)) {
        Send(press.clickTarget, &PointerClickHandler::OnPointerClick, event);
    }
}

PointerEvent PointerDispatcher::EventOf(const Track& track, PointerButton button) const
{
    const Press& press = track.presses[static_cast<int>(button)];
    // While the button is up, the press position is the present one and `pressed` is empty;
    // `dragged` stays empty until a drag begins.
    return {.pointerId = track.id,
            .button = button,
            .position = track.position,
            .pressPosition = press.isDown ? press.position : track.position,
            .pressed = press.downTarget,
            .dragged = press.isDragging ? press.dragTarget : nullptr};
}

} // namespace ringpath::engine

#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"

namespace ringpath::engine {

/// What a pointer did, for the handlers below. Positions are in screen pixels, y up.
struct PointerEvent {
    /// `mousePointer` for the mouse or the first finger, or else the finger's id.
    int pointerId = mousePointer;
    PointerButton button = PointerButton::Primary;
    Vector2 position;
    /// Where the press that this belongs to began.
    Vector2 pressPosition;
    /// Since the last drag event.
    Vector2 delta;
    /// In notches: positive y scrolls up.
    Vector2 scroll;
    /// The node that took the press, and the one that is being dragged.
    Ref<Node> pressed;
    Ref<Node> dragged;

    static constexpr int mousePointer = -1;
};

// A component hears of an event by implementing its handler. An event goes to the nearest node, from the one under the
// pointer upwards, that has a handler of its kind, and then to every enabled handler on that node, whether or not a
// control there is interactable.

class PointerEnterHandler {
public:
    /// On each node from the one under the pointer up to its canvas, outermost first.
    virtual void OnPointerEnter(const PointerEvent& event) = 0;

protected:
    ~PointerEnterHandler() = default;
};

class PointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~PointerExitHandler() = default;
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
public:
    /// Goes where the press went, wherever it ends, also when the window loses the focus.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

class PointerClickHandler {
public:
    /// After a press and a release over the same node, with no drag between them.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

class BeginDragHandler {
public:
    /// Once the primary press has moved far enough. A node that handles this or `OnDrag` is draggable.
    virtual void OnBeginDrag(const PointerEvent& event) = 0;

protected:
    ~BeginDragHandler() = default;
};

class DragHandler {
public:
    virtual void OnDrag(const PointerEvent& event) = 0;

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// Where a drag ends, before the dragged node hears `OnEndDrag`.
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

class EndDragHandler {
public:
    /// Also when the window loses the focus, and then without a drop.
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~EndDragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

} // namespace ringpath::engine

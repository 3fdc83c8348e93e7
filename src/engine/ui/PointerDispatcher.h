#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace ringpath::engine {

/// Sends the pointer's and the fingers' doings to the handlers of `PointerEvent.h`, each frame before the components'
/// updates. It follows `Input`'s game pointer, so a layer above the game covers the interface too.
class PointerDispatcher final : public Object {
public:
    PointerDispatcher();

    /// Whether the mouse or the first finger is over a graphic that catches it.
    static bool IsPointerOverUi();
    /// Sends a click to the node, or the nearest above it that handles clicks, as though it had been pressed and
    /// released there. For tutorials and tools; a control that is not interactable ignores it.
    static void Click(Ref<Node> node, PointerButton button = PointerButton::Primary);

    /// In screen pixels: how far a press moves before it becomes a drag.
    static float DragThreshold();

private:
    struct Press {
        bool isDown = false;
        bool isDragging = false;
        Vector2 position;
        /// Where the last drag event was sent.
        Vector2 dragPosition;
        Ref<Node> downTarget;
        Ref<Node> clickTarget;
        Ref<Node> dragTarget;
    };

    /// The mouse, or one finger.
    struct Track {
        int id = PointerEvent::mousePointer;
        Vector2 position;
        bool isPresent = false;
        Ref<Node> hovered;
        /// The hovered node and its ancestors, which have all heard `OnPointerEnter`, innermost first.
        std::vector<Ref<Node>> entered;
        std::array<Press, pointerButtonCount> presses{};
    };

    /// What a track should do this frame.
    struct Sample {
        Vector2 position;
        bool isPresent = false;
        std::array<PressState, pointerButtonCount> buttons{};
        Vector2 wheel;
    };

    void Dispatch();
    void Follow(Track& track, const Sample& sample);
    void Hover(Track& track, Ref<Node> node);
    void Handle(Track& track, PointerButton button, const PressState& state, Node* hit);
    void EndPress(Track& track, PointerButton button, Node* hit, bool isCancelled);
    PointerEvent EventOf(const Track& track, PointerButton button) const;

    Track mouse;
    std::vector<Track> fingers;
};

} // namespace ringpath::engine

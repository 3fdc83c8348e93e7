#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiComponent.h"

namespace ringpath::engine {

/// Fades or switches off everything at and below its node together. At alpha 0 it all still takes its place in layouts
/// and catches the pointer.
class Group final : public UiComponent {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }
    /// Whether the controls in it can be worked.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable) { interactable = isInteractable; }
    /// When it does not, the pointer reaches what lies behind.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool blocks) { blocksPointer = blocks; }

    // What the groups on a node and on its ancestors come to.
    static float AlphaAt(const Node& node);
    static bool IsInteractableAt(const Node& node);
    static bool BlocksPointerAt(const Node& node);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    RINGPATH_FIELDS(Group, UiComponent, alpha, interactable, blocksPointer)
};

} // namespace ringpath::engine

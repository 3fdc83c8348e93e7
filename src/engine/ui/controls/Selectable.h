#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace ringpath::engine {

/// The base of every control that the player can work. It knows whether it can be worked, and shows with a tint on
/// its target graphic whether the pointer is over it, presses it, or may not. While it may not, its target image can
/// wear another sprite and the texts on it another colour, so that a control of any colour looks out of use.
class Selectable : public UiComponent,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    /// Tints that multiply the target graphic's own colour.
    struct Colors {
        Color normal = Color::white;
        Color highlighted{0.94f, 0.94f, 0.94f};
        Color pressed{0.8f, 0.8f, 0.8f};
        Color disabled{0.6f, 0.6f, 0.6f, 0.6f};
        RINGPATH_RECORD(Colors, normal, highlighted, pressed, disabled)
    };

    /// Its own switch and those of the groups around it, while it is active.
    virtual bool IsInteractable() const;
    void SetInteractable(bool isInteractable);
    /// Its own switch alone, whatever the nodes and groups around it say. A control that only shows a value is off.
    virtual bool IsSwitchedOn() const { return interactable; }

    /// Its node's first graphic unless another was set.
    Ref<Graphic> TargetGraphic() const;
    const Colors& GetColors() const { return colors; }
    /// Keeps the other colours.
    void SetNormalColor(Color color);

    bool IsHovered() const { return isHovered; }
    bool IsPressed() const { return isPressed; }

protected:
    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;
    /// A group around it may have changed.
    void OnLateUpdate() override { RefreshTint(); }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Whether it wears the disabled colour while it cannot be worked, or else the normal one.
    virtual bool LooksDisabled() const { return true; }
    void RefreshTint() const;

private:
    /// Dresses the target image and the texts on the control, but not those of a control inside it.
    void ShowDisabled(bool isDisabled) const;

    bool interactable = true;
    OptionalRef<Graphic> targetGraphic;
    Colors colors;
    OptionalRef<Sprite> disabledSprite;
    /// Clear keeps the texts' own colours.
    Color disabledText = Color::clear;
    bool isHovered = false;
    bool isPressed = false;
    mutable bool showsDisabled = false;

    RINGPATH_FIELDS(Selectable, UiComponent, interactable, targetGraphic, colors, disabledSprite, disabledText)
};

} // namespace ringpath::engine

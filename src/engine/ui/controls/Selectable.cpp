/*
 * Boils the switch, the surrounding groups and the pointer's hover and press down to one look.
 * Handlers and setters change a flag or a colour and then call `RefreshTint`, which works the
 * whole look out again from the present state. The sprite and the texts go through `ShowDisabled`,
 * which acts on a change alone.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Selectable)

bool Selectable::IsInteractable() const
{
    return interactable && IsActive() && Group::IsInteractableAt(*GetNode());
}

void Selectable::SetInteractable(bool isInteractable)
{
    interactable = isInteractable;
    RefreshTint();
}

Ref<Graphic> Selectable::TargetGraphic() const
{
    return targetGraphic.WasSet() ? Ref<Graphic>(targetGraphic) : GetNode()->Get<Graphic>();
}

void Selectable::SetNormalColor(Color color)
{
    colors.normal = color;
    RefreshTint();
}

void Selectable::OnDisable()
{
    isHovered = isPressed = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(const PointerEvent&)
{
    isHovered = true;
    RefreshTint();
}

void Selectable::OnPointerExit(const PointerEvent&)
{
    isHovered = false;
    RefreshTint();
}

void Selectable::OnPointerDown(const PointerEvent& event)
{
    // Another button leaves a primary press as it was, here and in `OnPointerUp`.
    isPressed |= event.button == PointerButton::Primary;
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEvent& event)
{
    isPressed &= event.button != PointerButton::Primary;
    RefreshTint();
}

void Selectable::ShowDisabled(bool isDisabled) const
{
    // The tint is refreshed every late update, so this exit spares a walk over the node's tree
    // each time.
    if (std::exchange(showsDisabled, isDisabled) == isDisabled)
        return;
    if (const Ref<Graphic> graphic = TargetGraphic(); graphic && disabledSprite)
        if (Image* image = graphic->GetNode()->GetPointer<Image>())
            image->SetStateSprite(isDisabled ? disabledSprite : OptionalRef<Sprite>());
    if (disabledText.a <= 0)
        return;
    const Color text = isDisabled ? disabledText : Color::clear;
    const auto dress = [&](const auto& self, const Node& node) -> void {
        if (Label* label = node.GetPointer<Label>())
            label->SetStateColor(text);
        // A nested control is left out with everything below it, as it dresses its own texts.
        for (const auto& child : node.ChildSpan())
            if (!child->GetPointer<Selectable>())
                self(self, *child);
    };
    dress(dress, *GetNode());
}

void Selectable::RefreshTint() const
{
    ShowDisabled(!IsInteractable() && LooksDisabled());
    const Ref<Graphic> graphic = TargetGraphic();
    if (!graphic)
        return;
    // A press that slides off the control shows the normal tint, and the pressed one again if it
    // comes back still held.
    if (!IsInteractable())
        graphic->SetStateTint(LooksDisabled() ? colors.disabled : colors.normal);
    else
        graphic->SetStateTint(isPressed && isHovered ? colors.pressed : isHovered ? colors.highlighted : colors.normal);
}

} // namespace ringpath::engine

/*
 * Colours the labels under a button once at the start, then again on the frames where the button's
 * usable state has changed.
 */
#include "game/presentation/widgets/ButtonTextSetter.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace ringpath::game {

RINGPATH_REGISTER(ButtonTextSetter)

void ButtonTextSetter::OnStart()
{
    button = GetNode()->Get<Button>();
    texts = GetNode()->GetAllInChildren<Label>(Search::IncludeInactive);
    // Without a button the flag stays false, so the labels take the unusable colour once and keep
    // it.
    if (button)
        lastInteractable = button->IsInteractable();
    Apply();
}

void ButtonTextSetter::OnUpdate()
{
    if (button && button->IsInteractable() != lastInteractable) {
        // The two states were just found to differ, so flipping the flag matches the button.
        lastInteractable = !lastInteractable;
        Apply();
    }
}

void ButtonTextSetter::Apply()
{
    const Color color = lastInteractable ? interactableColor : disinteractableColor;
    for (const Ref<Label>& text : texts)
        if (text)
            text->SetColor(SetAlpha(color, text->Alpha()));
}

} // namespace ringpath::game

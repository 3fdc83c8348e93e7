/*
 * Shows one letter in a row and reports taps by letter id through the callback that Setup stored.
 */
#include "game/story/screens/mailbox/LetterItemUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/story/letters/LetterSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(LetterItemUI)

void LetterItemUI::OnCreate()
{
    // Inactive children are searched too, so a hidden label is still found.
    if (!titleText)
        titleText = GetNode()->GetInChildren<Label>(Search::IncludeInactive);
    if (!button)
        button = GetNode()->Get<Button>();
    // Subscribed once here and not in Setup, so filling a row again replaces its id and callback
    // without a second call per tap.
    if (button)
        button->onClick.Add(this, &LetterItemUI::OnButtonClick);
}

void LetterItemUI::Setup(const LetterConfig& letter, bool isRead, Callback<void(std::string)> onClick)
{
    _letterId = letter.letterId;
    _onClick = std::move(onClick);
    if (titleText)
        titleText->SetText(isRead ? letter.title : "【新】" + letter.title);
    if (highlightFrame)
        highlightFrame->SetActive(!isRead);
}

void LetterItemUI::OnButtonClick()
{
    if (_onClick)
        _onClick(_letterId);
}

} // namespace ringpath::game

/*
 * Fills and shows one popup for whichever agreement the caller passes, and routes its two buttons
 * to the stored actions. The buttons are wired once, on creation, while the actions change with
 * each showing.
 */
#include "game/startup/AgreementPopupCanvas.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"

namespace ringpath::game {

RINGPATH_REGISTER(AgreementPopupCanvas)

void AgreementPopupCanvas::OnCreate()
{
    if (agreeButton)
        agreeButton->onClick.Add(this, &AgreementPopupCanvas::OnAgreeClick);
    if (disagreeButton)
        disagreeButton->onClick.Add(this, &AgreementPopupCanvas::OnDisagreeClick);
}

void AgreementPopupCanvas::Show(std::string title, std::string content, Action onAgree, Action onDisagree,
                                bool showDisagreeButton)
{
    _onAgree = std::move(onAgree);
    _onDisagree = std::move(onDisagree);
    if (titleText)
        titleText->SetText(title);
    if (contentText)
        contentText->SetText(content);
    if (disagreeButton)
        disagreeButton->GetNode()->SetActive(showDisagreeButton);
    // The popup is reused, so the position left from reading the previous agreement would
    // otherwise carry over.
    if (scrollRect)
        scrollRect->SetVerticalPosition(1);
    // Activated last, so the popup appears with its text and buttons already set.
    GetNode()->SetActive(true);
}

void AgreementPopupCanvas::Hide()
{
    GetNode()->SetActive(false);
}

void AgreementPopupCanvas::OnAgreeClick()
{
    Hide();
    _onAgree();
}

void AgreementPopupCanvas::OnDisagreeClick()
{
    Hide();
    _onDisagree();
}

} // namespace ringpath::game

#pragma once

#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <string>
#include <string_view>

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::framework {
template <class T>
class SelfGrowthPrefab;
}

namespace ringpath::game {

class LetterItemUI;
struct LetterConfig;

/// The mailbox: a list of every letter that has arrived, unread ones marked, and one letter at a time in a detail
/// view, its content typed out the first time it is opened, with a button that claims the items it carries. It reads
/// and changes letters only through the letter system.
class MailboxCanvas : public BaseCanvas {
public:
    static constexpr float BaseCharDelay = 0.03f;

    OptionalRef<LetterItemUI> letterItemPrefab;
    /// The list view.
    OptionalRef<Node> root;
    OptionalRef<Node> detailPanel;
    OptionalRef<Label> titleText;
    OptionalRef<Label> senderText;
    OptionalRef<Label> contentText;
    OptionalRef<Label> claimButtonText;
    OptionalRef<Button> claimButton;
    OptionalRef<Button> closeButton;
    OptionalRef<Button> detailCloseButton;

    static void GetSingleton(Callback<void(Ref<MailboxCanvas>)> callback);
    /// What the mailbox's tap does: opens the screen as a full panel on its list.
    static void OpenMailbox();

    void ShowLetters();
    void RefreshLetterList();
    void ShowLetterDetail(std::string letterId);
    void HideDetail();
    void UpdateClaimButton();
    void OnClaimClick();
    /// Closes the letter and goes back to the list.
    void OnDetailCloseClick();
    void StartTypewriter(std::string text);
    /// The text stays as far as it got.
    void StopTypewriter();
    /// Seconds to wait after showing the character: longer after the end of a sentence, a line or a clause.
    static float GetCharDelay(char32_t c, float baseSpeed);

    void Close(bool isManagerCommand) override;

    bool IsTyping() const { return _isTyping; }
    const LetterConfig* SelectedLetter() const { return _selectedLetter; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    framework::SelfGrowthPrefab<LetterItemUI>& LetterPool();
    Routine Typewriter(std::string text);

    const LetterConfig* _selectedLetter = nullptr;
    RoutineHandle _typewriter;
    bool _isTyping = false;
    std::shared_ptr<framework::SelfGrowthPrefab<LetterItemUI>> _letterPool;

    RINGPATH_FIELDS(MailboxCanvas, BaseCanvas, letterItemPrefab, root, detailPanel, titleText, senderText, contentText,
                    claimButtonText, claimButton, closeButton, detailCloseButton, OnClaimClick, OnDetailCloseClick)
};

} // namespace ringpath::game

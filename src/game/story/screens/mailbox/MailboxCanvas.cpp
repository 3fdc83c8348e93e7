/*
 * Runs the mailbox screen, which shows either the list (`root`) or one letter (`detailPanel`).
 * Opening it fills the list from the letter system; a tap on a row calls ShowLetterDetail, which
 * marks the letter as read, swaps the views and types out a new letter's content.
 * `_selectedLetter` ties the detail view to the claim button and is null while the list shows.
 * Each path that leaves a letter stops the typing routine first.
 */
#include "game/story/screens/mailbox/MailboxCanvas.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/story/letters/LetterSystem.h"
#include "game/story/screens/TypeOut.h"
#include "game/story/screens/dialogue/DialogueCanvas.h"
#include "game/story/screens/mailbox/LetterItemUI.h"

namespace ringpath::game {

RINGPATH_REGISTER(MailboxCanvas)

void MailboxCanvas::GetSingleton(Callback<void(Ref<MailboxCanvas>)> callback)
{
    BaseCanvas::GetSingleton<MailboxCanvas>(std::move(callback));
}

void MailboxCanvas::OpenMailbox()
{
    // The lambda captures nothing and works on the screen it is handed, so it needs no owner.
    GetSingleton(Callback<void(Ref<MailboxCanvas>)>::Unowned([](Ref<MailboxCanvas> screen) {
        screen->Open(CanvasType::FullPanel, false);
        screen->ShowLetters();
    }));
}

void MailboxCanvas::OnStart()
{
    BaseCanvas::OnStart();
    if (closeButton)
        closeButton->onClick.Add(this, [this] { Close(false); });
    if (claimButton)
        claimButton->onClick.Add(this, &MailboxCanvas::OnClaimClick);
    if (detailCloseButton)
        detailCloseButton->onClick.Add(this, &MailboxCanvas::OnDetailCloseClick);
}

void MailboxCanvas::OnDestroy()
{
    // Typing is stopped before the base class tears the screen down, as the routine writes to this
    // object's members.
    StopTypewriter();
    BaseCanvas::OnDestroy();
}

framework::SelfGrowthPrefab<LetterItemUI>& MailboxCanvas::LetterPool()
{
    // Built on first use from the row template. Callers check `letterItemPrefab` before they come
    // here.
    if (!_letterPool)
        _letterPool =
            std::make_shared<framework::SelfGrowthPrefab<LetterItemUI>>(Ref<LetterItemUI>(letterItemPrefab), false);
    return *_letterPool;
}

void MailboxCanvas::ShowLetters()
{
    RefreshLetterList();
    HideDetail();
}

void MailboxCanvas::RefreshLetterList()
{
    // Old rows go first, even when no letter system exists, so the list is then empty rather than
    // outdated.
    if (letterItemPrefab)
        LetterPool().DestroyAllGC();
    const LetterSystem* letters = LetterSystem::Instance();
    Log::Info("[MailboxCanvas] LetterSystem.Instance: {}", letters != nullptr);
    const std::vector<const LetterConfig*> received =
        letters ? letters->GetReceivedLetters() : std::vector<const LetterConfig*>{};
    Log::Info("[MailboxCanvas] 收到的信件数量: {}", received.size());
    if (!letters || !letterItemPrefab)
        return;
    for (const LetterConfig* letter : received) {
        Log::Info("[MailboxCanvas] 显示信件: " + letter->letterId + " - " + letter->title);
        LetterPool().GetNext(false)->Setup(*letter, letters->HasRead(letter->letterId),
                                           {this, &MailboxCanvas::ShowLetterDetail});
    }
}

void MailboxCanvas::ShowLetterDetail(std::string letterId)
{
    LetterSystem* letters = LetterSystem::Instance();
    const LetterConfig* letter = letters ? letters->GetConfig(letterId) : nullptr;
    if (!letter)
        return;
    // Has to be read before MarkAsRead; afterwards the letter would count as read and its content
    // would never be typed out.
    const bool wasRead = letters->HasRead(letterId);
    _selectedLetter = letter;
    letters->MarkAsRead(letterId);
    if (root)
        root->SetActive(false);
    if (detailPanel)
        detailPanel->SetActive(true);
    if (titleText)
        titleText->SetText(letter->title);
    if (senderText)
        senderText->SetText("来自：" + letter->sender);
    if (wasRead) {
        StopTypewriter();
        if (contentText)
            contentText->SetText(letter->content);
    } else {
        StartTypewriter(letter->content);
    }
    UpdateClaimButton();
    // Rebuilds the hidden list now, after the marking, so that the row has already lost its unread
    // mark when the player returns.
    RefreshLetterList();
}

void MailboxCanvas::HideDetail()
{
    StopTypewriter();
    _selectedLetter = nullptr;
    if (detailPanel)
        detailPanel->SetActive(false);
    if (root)
        root->SetActive(true);
}

void MailboxCanvas::OnDetailCloseClick()
{
    HideDetail();
    RefreshLetterList();
}

void MailboxCanvas::UpdateClaimButton()
{
    if (!claimButton)
        return;
    const bool hasRewards = _selectedLetter && !_selectedLetter->rewards.empty();
    claimButton->GetNode()->SetActive(hasRewards);
    if (!hasRewards)
        return;
    const LetterSystem* letters = LetterSystem::Instance();
    // Without a letter system the rewards count as claimed, which leaves the button visible but
    // disabled.
    const bool isClaimed = !letters || letters->HasClaimed(_selectedLetter->letterId);
    claimButton->SetInteractable(!isClaimed);
    if (claimButtonText)
        claimButtonText->SetText(isClaimed ? "已领取" : "领取附件");
}

void MailboxCanvas::OnClaimClick()
{
    LetterSystem* letters = LetterSystem::Instance();
    if (!_selectedLetter || !letters)
        return;
    const std::string letterId = _selectedLetter->letterId;
    // A refused claim leaves the button as it was, so the player can try again.
    if (!letters->ClaimRewards(letterId))
        return;
    UpdateClaimButton();
    Log::Info("[Mailbox] 领取了信件 " + letterId + " 的奖励");
}

void MailboxCanvas::StartTypewriter(std::string text)
{
    // Two routines at once would write to the same label in turn, so the old one ends before the
    // new one starts.
    StopTypewriter();
    _typewriter = StartRoutine(Typewriter(std::move(text)));
}

void MailboxCanvas::StopTypewriter()
{
    _typewriter.Stop();
    _typewriter = {};
    // A stopped routine does not reach its own reset of the flag, so it is cleared here.
    _isTyping = false;
}

// Takes the text by value: the copy lives in the coroutine's frame and stays valid across the
// waits, whatever happens to the letter or the selection.
Routine MailboxCanvas::Typewriter(std::string text)
{
    _isTyping = true;
    if (contentText)
        contentText->SetText("");
    co_await TypeOut(contentText, text, [](char32_t c) { return GetCharDelay(c, BaseCharDelay); });
    _isTyping = false;
    if (contentText)
        contentText->SetText(text);
    _typewriter = {};
}

// With the base delay of 0.03, a new line waits 0.03 * 5 = 0.15 seconds.
float MailboxCanvas::GetCharDelay(char32_t c, float baseSpeed)
{
    // A letter's new line pauses a little longer than a clause; every other character types as in a dialogue.
    return c == U'\n' ? baseSpeed * 5 : DialogueCanvas::GetCharDelay(c, baseSpeed);
}

void MailboxCanvas::Close(bool isManagerCommand)
{
    StopTypewriter();
    BaseCanvas::Close(isManagerCommand);
}

} // namespace ringpath::game

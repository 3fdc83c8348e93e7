/*
 * Plays a script on the screen line by line and keeps the tutorial's guide and ordinary dialogues
 * from disturbing each other. Play stores the script, its position and its callback;
 * ShowCurrentLine then shows one line, and a press or a choice runs that line's actions and moves
 * the index, until an index outside the script leads to EndDialogue. Typing is a routine that must
 * be stopped before other text goes into the same label. The completion callback is taken out of
 * its field before it runs, so each ending calls it at most once. While a tutorial runs, opening
 * and closing skip their animations.
 */
#include "game/story/screens/dialogue/DialogueCanvas.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/presentation/widgets/HollowMaskImage.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/screens/TypeOut.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {
namespace {

constexpr std::string_view PortraitFolder = "UI/Portraits/";

// True implies that the tutorial system exists, which Close relies on when it calls AbortTutorial
// without a check of its own.
bool TutorialIsCurrent()
{
    const TutorialSystem* tutorial = TutorialSystem::Instance();
    return tutorial && tutorial->IsInTutorial();
}

/// The first label of the button's node: its own, then its children's.
Ref<Label> FirstLabelOf(Ref<Node> node)
{
    if (const Ref<Label> own = node->Get<Label>())
        return own;
    return node->GetInChildren<Label>();
}

} // namespace

RINGPATH_REGISTER(DialogueCanvas)

Ref<DialogueCanvas> DialogueCanvas::Singleton()
{
    return Loaded<DialogueCanvas>();
}

void DialogueCanvas::GetSingleton(Callback<void(Ref<DialogueCanvas>)> callback)
{
    BaseCanvas::GetSingleton<DialogueCanvas>(std::move(callback));
}

// The callback keeps the script and the completion action alive until the screen is there. The
// screen opens before the script starts because a script without lines ends, and closes the
// screen, inside StartDialogue.
void DialogueCanvas::Show(std::shared_ptr<const DialogueRuntime> runtime, Action onComplete)
{
    GetSingleton(Callback<void(Ref<DialogueCanvas>)>::Unowned(
        [runtime = std::move(runtime), onComplete = std::move(onComplete)](Ref<DialogueCanvas> canvas) {
            canvas->Open(CanvasType::PopUpPanel, false);
            canvas->StartDialogue(runtime, onComplete);
        }));
}

bool DialogueCanvas::IsInUse()
{
    const Ref<DialogueCanvas> canvas = Singleton();
    if (!canvas)
        return false;
    if (canvas->IsOpen() || canvas->_currentConfig || canvas->_isHighlightMode)
        return true;
    // A screen still listed among the popups counts as taken, even when it is not open and plays
    // nothing.
    const std::vector<Ref<BaseCanvas>>& popups = CanvasManager::Singleton()->PopupPanels();
    return std::ranges::find(popups, Ref<BaseCanvas>(canvas)) != popups.end();
}

void DialogueCanvas::OnCreate()
{
    BaseCanvas::OnCreate();
    if (continueButton)
        continueButton->onClick.Add(this, &DialogueCanvas::OnContinueButton);
    if (hollowMask) {
        hollowMask->OnHollowClicked = {this, &DialogueCanvas::OnHollowAreaClicked};
        hollowMask->GetNode()->SetActive(false);
    }
    // Remembered before anything moves the box, so that Play can put it back after a guide step.
    if (dialogueBox)
        _dialogueBoxOriginalPos = dialogueBox->AnchoredPosition();
}

void DialogueCanvas::StartDialogue(std::shared_ptr<const DialogueRuntime> runtime, Action onComplete)
{
    Play(std::move(runtime), 0, std::move(onComplete), false);
}

void DialogueCanvas::ResumeDialogue(std::shared_ptr<const DialogueRuntime> runtime, int lineIndex, Action onComplete)
{
    Play(std::move(runtime), lineIndex, std::move(onComplete), true);
}

void DialogueCanvas::Open(CanvasType type, bool isManagerCommand)
{
    // Whatever opens the screen over a script of the dialogue system pushes that script off.
    HandBackDisplaced();
    BaseCanvas::Open(type, isManagerCommand);
}

void DialogueCanvas::Play(std::shared_ptr<const DialogueRuntime> runtime, int lineIndex, Action onComplete,
                          bool fromDialogueSystem)
{
    // Must come before the fields below are overwritten, since it reports the old script and the
    // line it had reached. After Show this does nothing, because Open has handed the script back
    // already.
    HandBackDisplaced();
    _currentConfig = std::move(runtime);
    _onComplete = std::move(onComplete);
    _currentLineIndex = lineIndex;
    _fromDialogueSystem = fromDialogueSystem;
    _continuePressHandled = false;
    _isHighlightMode = false;
    // Clearing before adding leaves one listener however many dialogues have been played, so one
    // click moves on by one line.
    if (continueButton) {
        continueButton->onClick.Clear();
        continueButton->onClick.Add(this, &DialogueCanvas::OnContinueButton);
    }
    HideHighlightMask();
    // A guide step may have raised the box; a dialogue always stands where the template put it.
    if (dialogueBox)
        dialogueBox->SetAnchoredPosition(_dialogueBoxOriginalPos);
    // Needs _currentConfig to be set already: a running script is one of the things that raise the
    // screen above the others.
    RefreshOrder();
    ShowCurrentLine();
}

void DialogueCanvas::HandBackDisplaced()
{
    if (!_currentConfig || !_fromDialogueSystem)
        return;
    // Cleared before the call, so that a second pass through here, as when Open is followed by
    // Play, does not hand the same script back twice.
    _fromDialogueSystem = false;
    if (DialogueSystem* dialogues = DialogueSystem::Instance())
        dialogues->Displaced(_currentConfig, _currentLineIndex);
}

void DialogueCanvas::ShowCurrentLine()
{
    // Running past the last line is the normal end: with three lines, index 3 ends the dialogue. A
    // missing or empty script and a negative index end it in the same way.
    if (!_currentConfig || _currentLineIndex < 0 ||
        _currentLineIndex >= static_cast<int>(_currentConfig->lines.size())) {
        EndDialogue();
        return;
    }
    const DialogueLine& line = _currentConfig->lines[static_cast<size_t>(_currentLineIndex)];
    if (speakerText)
        speakerText->SetText(line.speaker);
    SetPortrait(line.portrait);
    ClearChoices();
    _fullText = line.text;
    // The speed is the base delay in seconds per character. At zero or below the whole text
    // appears at once, and the choices or the continue button with it.
    if (line.typeSpeed > 0) {
        StartTypewriter(_fullText, line.typeSpeed, false);
        return;
    }
    StopTypewriter();
    if (contentText)
        contentText->SetText(_fullText);
    _isTyping = false;
    ShowChoicesOrContinue(line);
}

void DialogueCanvas::SetPortrait(std::string_view portrait)
{
    if (!portraitImage)
        return;
    const std::string path = std::string(PortraitFolder) + std::string(portrait);
    // A name without a picture gives no sprite, which hides the image instead of leaving the
    // previous speaker's face beside the new line.
    const Ref<Sprite> sprite = !portrait.empty() && Resources::Exists(path) ? Resources::Load<Sprite>(path) : nullptr;
    portraitImage->GetNode()->SetActive(static_cast<bool>(sprite));
    if (sprite)
        portraitImage->SetSprite(sprite);
}

void DialogueCanvas::ShowChoicesOrContinue(const DialogueLine& line)
{
    if (line.choices.empty()) {
        if (continueButton)
            continueButton->GetNode()->SetActive(true);
        return;
    }
    // With choices on offer the continue button goes, so that the player has to pick one.
    if (continueButton)
        continueButton->GetNode()->SetActive(false);
    for (const DialogueChoice& choice : line.choices)
        CreateChoiceButton(choice);
}

void DialogueCanvas::CreateChoiceButton(const DialogueChoice& choice)
{
    if (!choiceButtonTemplate || !choiceContainer)
        return;
    const Ref<Button> copy = Instantiate(choiceButtonTemplate, choiceContainer->GetNode());
    copy->GetNode()->SetActive(true);
    if (const Ref<Label> label = FirstLabelOf(copy->GetNode()))
        label->SetText(choice.text);
    copy->onClick.Clear();
    // The choice is captured by value, so the button does not depend on the script that it came
    // from, which a click may replace.
    copy->onClick.Add(this, [this, choice] { OnChoiceClick(choice); });
}

void DialogueCanvas::ClearChoices()
{
    if (choiceContainer) {
        // A copy of the list, because destroying children changes the container's own. The
        // template may be one of them and is kept, hidden, for the next line's buttons.
        const std::vector<Ref<Node>> children = choiceContainer->GetNode()->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (!choiceButtonTemplate || *child != choiceButtonTemplate->GetNode())
                (*child)->Destroy();
    }
    if (choiceButtonTemplate)
        choiceButtonTemplate->GetNode()->SetActive(false);
}

// Marks that end a sentence pause longest, in both their ASCII and full-width forms. With a base
// delay of 0.05 s, a full stop waits 0.4 s, an ellipsis 0.2 s, a comma 0.15 s and a colon 0.1 s.
float DialogueCanvas::GetCharDelay(char32_t c, float baseDelay)
{
    switch (c) {
    case U'.':
    case U'!':
    case U'?':
    case U'\u3002':
    case U'\uFF01':
    case U'\uFF1F': return baseDelay * 8;
    case U',':
    case U';':
    case U'\u3001':
    case U'\uFF0C':
    case U'\uFF1B': return baseDelay * 3;
    case U'~':
    case U'\u2026': return baseDelay * 4;
    case U'-':
    case U':':
    case U'\u2014':
    case U'\uFF1A': return baseDelay * 2;
    default: return baseDelay;
    }
}

void DialogueCanvas::StartTypewriter(std::string text, float baseDelay, bool isGuide)
{
    // A routine still typing the previous text would go on writing into the same label.
    StopTypewriter();
    // The guide's text too: a finished typewriter shows this, not the last dialogue line.
    _fullText = text;
    _isTyping = true;
    if (contentText)
        contentText->SetText("");
    if (!isGuide && continueButton)
        continueButton->GetNode()->SetActive(false);
    _typewriterRoutine = StartRoutine(Typewriter(std::move(text), baseDelay, isGuide));
}

Routine DialogueCanvas::Typewriter(std::string text, float baseDelay, bool isGuide)
{
    co_await TypeOut(contentText, std::move(text), [baseDelay](char32_t c) { return GetCharDelay(c, baseDelay); });
    // The typing is over, so the handle is dropped and a later StopTypewriter has nothing to stop.
    _typewriterRoutine = {};
    // A guide's text is followed by neither choices nor the continue button, so it skips
    // CompleteTyping.
    if (isGuide) {
        _isTyping = false;
        if (contentText)
            contentText->SetText(_fullText);
        co_return;
    }
    CompleteTyping();
}

void DialogueCanvas::StopTypewriter()
{
    std::exchange(_typewriterRoutine, {}).Stop();
}

// Reached when the typing runs out and when a press cuts it short; writing _fullText makes both
// end with the same label.
void DialogueCanvas::CompleteTyping()
{
    _isTyping = false;
    if (contentText)
        contentText->SetText(_fullText);
    if (_currentConfig && _currentLineIndex >= 0 && _currentLineIndex < static_cast<int>(_currentConfig->lines.size()))
        ShowChoicesOrContinue(_currentConfig->lines[static_cast<size_t>(_currentLineIndex)]);
}

void DialogueCanvas::OnContinueButton()
{
    // The press that made this click already moved the dialogue on.
    if (std::exchange(_continuePressHandled, false))
        return;
    OnContinueClick();
}

void DialogueCanvas::OnContinueClick()
{
    if (_isTyping) {
        StopTypewriter();
        CompleteTyping();
        return;
    }
    RunCurrentLineActions();
    ++_currentLineIndex;
    ShowCurrentLine();
}

void DialogueCanvas::RunCurrentLineActions()
{
    if (!_currentConfig || _currentLineIndex < 0 || _currentLineIndex >= static_cast<int>(_currentConfig->lines.size()))
        return;
    DialogueSystem* dialogues = DialogueSystem::Instance();
    // Without the dialogue system the actions are skipped, but the lines still move on.
    if (!dialogues)
        return;
    // The script is held here: an action may start another dialogue that replaces it on this screen.
    const std::shared_ptr<const DialogueRuntime> script = _currentConfig;
    for (const DialogueAction& action : script->lines[static_cast<size_t>(_currentLineIndex)].actions)
        dialogues->ExecuteAction(action);
}

void DialogueCanvas::OnChoiceClick(const DialogueChoice& choice)
{
    // The line's own actions run before those of the choice.
    RunCurrentLineActions();
    if (DialogueSystem* dialogues = DialogueSystem::Instance()) {
        for (const DialogueAction& action : choice.actions)
            dialogues->ExecuteAction(action);
        if (!choice.nextDialogueId.empty())
            if (std::shared_ptr<const DialogueRuntime> next = dialogues->GetConfig(choice.nextDialogueId)) {
                // The next script takes over in place: _onComplete is kept, so the callback given
                // for the first script runs at the end of the chain. An id without a definition
                // falls through to the next line of the current script.
                _currentConfig = std::move(next);
                _currentLineIndex = 0;
                ShowCurrentLine();
                return;
            }
    }
    ++_currentLineIndex;
    ShowCurrentLine();
}

void DialogueCanvas::EndDialogue()
{
    HideHighlightMask();
    // Taken out before Close, which would otherwise run it itself. It runs last, when the fields
    // are cleared and the screen has been told to close, so it may start another dialogue.
    const Action onComplete = std::exchange(_onComplete, nullptr);
    _currentConfig = nullptr;
    _fromDialogueSystem = false;
    Close(false);
    if (onComplete)
        onComplete();
}

void DialogueCanvas::Close(bool isManagerCommand)
{
    StopTypewriter();
    _isTyping = false;
    // Asked while _isHighlightMode still holds; closing a plain dialogue leaves the tutorial
    // running.
    if (_isHighlightMode && TutorialIsCurrent())
        TutorialSystem::Instance()->AbortTutorial();
    HideHighlightMask();
    _isHighlightMode = false;
    // Closed from outside in the middle of a dialogue: whoever opened it hears of the end, once, after the close;
    // the lines not reached run no actions.
    const Action onComplete = std::exchange(_onComplete, nullptr);
    _currentConfig = nullptr;
    _fromDialogueSystem = false;
    BaseCanvas::Close(isManagerCommand);
    if (onComplete)
        onComplete();
}

void DialogueCanvas::RefreshOrder()
{
    // A tutorial's words stay over the screens that open beneath them, as an entrance's dialog does, and so do the
    // lines of a running script: the loot of the battle that completed a quest must not hide its dialogue.
    if (_isHighlightMode || (IsOpen() && TutorialIsCurrent()) || _currentConfig) {
        if (GetCanvas())
            GetCanvas()->SetSortingOrder(HighlightSortingOrder);
        return;
    }
    BaseCanvas::RefreshOrder();
}

void DialogueCanvas::OpenAnim(Action callback)
{
    if (!TutorialIsCurrent()) {
        BaseCanvas::OpenAnim(std::move(callback));
        return;
    }
    // At once, so that the tutorial's step counts as shown; a close still animating must not hide it afterwards.
    if (Root()) {
        Tweens::Kill(Root());
        Root()->SetLocalScale(1);
    }
    GetNode()->SetActive(true);
    if (GetGroup())
        GetGroup()->SetBlocksPointer(true);
    if (callback)
        callback();
}

// During a tutorial the screen is hidden within this call and the callback runs before it returns,
// so no closing animation is left to run into the next step.
void DialogueCanvas::CloseAnim(Action callback)
{
    if (!TutorialIsCurrent()) {
        BaseCanvas::CloseAnim(std::move(callback));
        return;
    }
    if (Root())
        Tweens::Kill(Root());
    GetNode()->SetActive(false);
    if (callback)
        callback();
}

void DialogueCanvas::OnUpdate()
{
    // Counted in unscaled time, so a changed game speed does not stretch it. Presses are ignored
    // during it, including in the frame that uses it up.
    if (_clickCooldown > 0) {
        _clickCooldown -= Time::UnscaledDelta();
        return;
    }
    if (_isHighlightMode) {
        HandleHighlightClick();
        return;
    }
    if (!Input::IsPointerDown(PointerButton::Primary))
        return;
    // Each new press starts afresh, so a mark left by a press that never became a button click
    // cannot swallow a later click.
    _continuePressHandled = false;
    if (!_currentConfig || _currentLineIndex < 0 || _currentLineIndex >= static_cast<int>(_currentConfig->lines.size()))
        return;
    // A press elsewhere does nothing on a line with choices, not even complete its typing.
    if (!_currentConfig->lines[static_cast<size_t>(_currentLineIndex)].choices.empty())
        return;
    // Set before the dialogue moves on: if this press also becomes a click on the continue button,
    // OnContinueButton sees the mark and does not advance a second time.
    _continuePressHandled = true;
    OnContinueClick();
}

} // namespace ringpath::game

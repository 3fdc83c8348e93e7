#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Vector.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <string>
#include <string_view>

namespace ringpath::engine {
class Button;
class Image;
class Label;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

class BuildingCard;
class HollowMaskImage;
struct DialogueChoice;
struct DialogueLine;
struct DialogueRuntime;

enum class HighlightTargetType { None = 0, Building = 1, UI = 2 };
RINGPATH_ENUM(HighlightTargetType, None, Building, UI)

/// The one screen on which every conversation is played: a box with the speaker's name and portrait, the line typed
/// out with key presses, the line's choices, and the actions of lines and choices. Its second mode is the tutorial's
/// guide: a dark mask with a hole over the control to press, a short text in the box, and the press passed on. The
/// screen lives for the whole process once loaded.
class DialogueCanvas : public BaseCanvas {
public:
    /// The loaded screen, or none before its first use.
    static Ref<DialogueCanvas> Singleton();
    static void GetSingleton(Callback<void(Ref<DialogueCanvas>)> callback);

    /// Opens the screen as a popup and plays the script from its first line. A script already playing is replaced,
    /// and its callback never runs.
    static void Show(std::shared_ptr<const DialogueRuntime> runtime, Action onComplete);
    /// Whether the screen is taken: open, opening, or playing a script or a guide.
    static bool IsInUse();

    void StartDialogue(std::shared_ptr<const DialogueRuntime> runtime, Action onComplete);
    /// The same from line `lineIndex`, for a script of the dialogue system that resumes. Such a script, pushed off by
    /// another dialogue or a guide, is handed back to the dialogue system.
    void ResumeDialogue(std::shared_ptr<const DialogueRuntime> runtime, int lineIndex, Action onComplete);
    void OnContinueClick();
    void OnChoiceClick(const DialogueChoice& choice);

    /// Closing from outside ends a dialogue with its callback (the remaining lines' actions do not run), and aborts a
    /// tutorial whose guide shows.
    /// Opening over a script of the dialogue system hands that script back to it.
    void Open(CanvasType type, bool isManagerCommand) override;
    void Close(bool isManagerCommand) override;
    void RefreshOrder() override;
    void OpenAnim(Action callback) override;
    void CloseAnim(Action callback) override;

    /// Seconds that the typewriter waits after character `c`, for a base delay of `baseDelay` seconds.
    static float GetCharDelay(char32_t c, float baseDelay);

    bool IsHighlightMode() const { return _isHighlightMode; }
    /// The script being played, or none.
    const DialogueRuntime* CurrentConfig() const { return _currentConfig.get(); }
    int CurrentLineIndex() const { return _currentLineIndex; }
    bool IsTyping() const { return _isTyping; }

    OptionalRef<Image> portraitImage;
    OptionalRef<Label> speakerText;
    OptionalRef<Label> contentText;
    OptionalRef<RectTransform> choiceContainer;
    OptionalRef<Button> choiceButtonTemplate;
    OptionalRef<Button> continueButton;
    OptionalRef<RectTransform> dialogueBox;
    OptionalRef<HollowMaskImage> hollowMask;
    OptionalRef<Label> clickHint;

    // ---- The highlight guide of the tutorial (written in DialogueGuide*.cpp) ----

    /// Guide constants.
    static constexpr int HighlightSortingOrder = 9999;
    static constexpr float GuideClickCooldown = 0.3f;
    static constexpr float GuideTypeSpeed = 0.03f;
    static constexpr float UIHoleMargin = 40;
    static constexpr float HoleIntroSeconds = 0.25f;
    static constexpr float HoleIntroScale = 1.5f;
    static constexpr float SearchStepSeconds = 0.1f;
    static constexpr float SearchGiveUpSeconds = 5;
    /// Between the box and a hole that it steps aside for, in the screen's units.
    static constexpr float BoxGap = 24;
    /// How far the hole around something standing on the map rises above its feet, in shares of the hole's height.
    static constexpr float UprightLift = 0.3f;

    /// Opens the screen as a popup and the guide on the target, ended by a click in the hole.
    static void ShowWithHighlight(std::string guideText, std::string speaker, HighlightTargetType targetType,
                                  std::string targetName, Vector2 highlightSize, Action onTargetClick);
    /// The same, ended by a click anywhere.
    static void ShowWithHighlightArea(std::string guideText, std::string speaker, HighlightTargetType targetType,
                                      std::string targetName, Vector2 highlightSize, Action onTargetClick);
    /// Re-targets a guide that is open, or opens one.
    static void UpdateHighlightGuide(std::string guideText, std::string speaker, HighlightTargetType targetType,
                                     std::string targetName, Vector2 highlightSize, Action onTargetClick,
                                     bool clickAnywhere);

    /// Whether the guide waits for that target: same type, and one name contains the other. An empty name on either
    /// side never matches.
    bool IsWaitingForTarget(HighlightTargetType targetType, std::string_view name) const;
    /// Ends the step: the guide closes and the step's callback runs once.
    void NotifyTargetClicked();
    /// Ends the step after 0.2 s of real time.
    void NotifyTargetClickedDelayed();

    /// The hint label of a target name; a name without one is its own label.
    static std::string GetTargetDisplayName(std::string_view targetName);
    /// The control of a target name, or none.
    static Ref<RectTransform> FindUIElement(std::string_view targetName);
    /// The map object (or the hero) of a target name, or none.
    static Ref<Node> FindMapBlock(std::string_view targetName);
    /// The first building card whose building is named `buildName`, or none.
    static Ref<BuildingCard> FindBuildingCard(std::string_view buildName);

    /// Follows the control without the intro scale.
    void UpdateUIHighlight();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // Dialogue mode.
    void Play(std::shared_ptr<const DialogueRuntime> runtime, int lineIndex, Action onComplete,
              bool fromDialogueSystem);
    /// The continue button's click: the continue action, unless the press of that click ran it already.
    void OnContinueButton();
    void ShowCurrentLine();
    void ShowChoicesOrContinue(const DialogueLine& line);
    void CreateChoiceButton(const DialogueChoice& choice);
    void ClearChoices();
    void RunCurrentLineActions();
    void EndDialogue();
    void StartTypewriter(std::string text, float baseDelay, bool isGuide);
    Routine Typewriter(std::string text, float baseDelay, bool isGuide);
    void StopTypewriter();
    void CompleteTyping();
    /// Shows the portrait picture of that name, or hides the image when there is none.
    void SetPortrait(std::string_view portrait);
    /// Hands a script of the dialogue system that is still on the screen back to it.
    void HandBackDisplaced();

    // The guide.
    void StartHighlightGuide(std::string guideText, std::string speaker, HighlightTargetType targetType,
                             std::string targetName, Vector2 highlightSize, Action onTargetClick, bool clickAnywhere);
    void UpdateHighlightGuideInternal(std::string guideText, std::string speaker, HighlightTargetType targetType,
                                      std::string targetName, Vector2 highlightSize, Action onTargetClick,
                                      bool clickAnywhere);
    /// The speaker, the guide's text, the continue button and the box's raise, shared by opening and re-targeting.
    /// The step's target, callback and kind of click, with the cooldown and the drawing order of a new step.
    void TakeGuideStep(HighlightTargetType targetType, std::string targetName, Vector2 highlightSize,
                       Action onTargetClick, bool clickAnywhere);
    void ApplyGuideStep(const std::string& guideText, const std::string& speaker);
    void PlaceDialogueBox(std::string_view targetName);
    /// Moves the box above the hole and its hint, or below them when there is no room above, if it covers them.
    /// In pixels.
    void KeepBoxClearOf(Rect hole);
    /// The mask's hole in screen pixels.
    Rect HoleOnScreen() const;
    /// The box with what stands out of it, in pixels.
    Rect BoxExtent() const;
    /// Moves the box back inside the screen where a raise took it past an edge.
    void KeepBoxOnScreen();
    /// The box's scale on the screen; 0 when it cannot be measured.
    float BoxPixelsPerUnit() const;
    void ShowHighlightMask();
    void HideHighlightMask();
    /// Finds the step's target and starts following it.
    void LookUpTarget();
    void HandleHighlightClick();
    void OnHollowAreaClicked();
    /// A tap in the hole over a control, passed on to it as the target's kind asks.
    void ForwardToControl(const std::string& name, Ref<RectTransform> control);
    /// The target did not turn up: the mask goes, the tutorial hears of it, and a step that only its target could end
    /// closes the guide.
    void GiveUpSearch();
    void OnAnywhereClicked();
    void UpdateClickHint(Vector2 center, Vector2 size);
    /// What shows and moves as the hint: the text's ancestor right under the mask (its backing), or the text.
    Ref<Node> HintBox() const;
    void ShowHint(bool shown);
    Routine FollowWorldTarget();
    /// Searches for a control or a card for a while, then follows it; gives up when it never turns up.
    Routine SearchAndFollowUI();
    Routine EndStepAfterDelay();
    /// The hole around the control at that scale, in the mask's units; false when there is nothing to follow.
    bool FollowUITarget(float scale);

    // Dialogue mode state.
    std::shared_ptr<const DialogueRuntime> _currentConfig;
    int _currentLineIndex = 0;
    Action _onComplete;
    RoutineHandle _typewriterRoutine;
    bool _isTyping = false;
    std::string _fullText;
    /// The script came from the dialogue system, and goes back to it when displaced.
    bool _fromDialogueSystem = false;
    /// The continue button acted on this press already.
    bool _continuePressHandled = false;

    // Highlight mode state.
    bool _isHighlightMode = false;
    HighlightTargetType _highlightTargetType = HighlightTargetType::None;
    std::string _highlightTargetName;
    Action _onHighlightTargetClick;
    Ref<Node> _worldTarget;
    Ref<RectTransform> _uiTarget;
    RoutineHandle _highlightFollower;
    Vector2 _highlightSize{200, 280};
    bool _clickAnywhereToAdvance = false;
    Vector2 _dialogueBoxOriginalPos{0};
    bool _isProcessingClick = false;
    float _clickCooldown = 0;

    RINGPATH_FIELDS(DialogueCanvas, BaseCanvas, portraitImage, speakerText, contentText, choiceContainer,
                    choiceButtonTemplate, continueButton, dialogueBox, hollowMask, clickHint, OnContinueClick)
};

} // namespace ringpath::game

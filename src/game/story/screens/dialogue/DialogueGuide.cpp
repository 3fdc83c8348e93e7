// The highlight guide of the dialogue screen: the tutorial's mask with its hole over what the player must use, the
// guide text in the box, and the tap in the hole passed on to the control underneath.

#include "engine/async/Wait.h"
#include "engine/input/Input.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layouts.h"
#include "game/base/Build.h"
#include "game/base/BuildingCard.h"
#include "game/base/screens/bench/CraftQueueSlot.h"
#include "game/base/screens/bench/FuelSlotUI.h"
#include "game/base/screens/build/BuildBenchUnit.h"
#include "game/items/screens/UIItemSlotMono.h"
#include "game/presentation/widgets/HollowMaskImage.h"
#include "game/story/screens/dialogue/DialogueCanvas.h"
#include "game/story/screens/dialogue/DialogueGuideTargets.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {
namespace {

// Dims everything outside the hole at 70% black. A tap-anywhere step without a target uses the
// same colour at alpha 0, so the mask stays active and still reports taps while the scene stays
// fully visible.
constexpr Color maskColor{0, 0, 0, 0.7f};
// Stands in for an empty speaker, for both the name label and the portrait.
constexpr std::string_view defaultSpeaker = "老狼";

// A tutorial system that does not exist counts as no tutorial running, so callers need no null
// check of their own.
bool IsTutorialCurrent()
{
    const TutorialSystem* tutorial = TutorialSystem::Instance();
    return tutorial && tutorial->IsInTutorial();
}

/// A tap at the control's centre, as the pointer would deliver it.
PointerEvent TapOn(const RectTransform& control)
{
    PointerEvent event;
    event.position = control.ScreenRect().Center();
    event.pressPosition = event.position;
    event.pressed = control.GetNode();
    return event;
}

// A target may be a label or an icon inside a button, so the search climbs from the control's node
// towards its ancestors. A null control gives a null button.
Ref<Button> ButtonAtOrAbove(const Ref<RectTransform>& control)
{
    return control ? control->GetNode()->GetInParents<Button>() : nullptr;
}

// The smallest rectangle holding both, with any gap between them included: (0,0)-(2,2) and
// (5,1)-(6,3) give (0,0)-(6,3).
Rect Union(const Rect& a, const Rect& b)
{
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

std::string NameOf(const Ref<Node>& node)
{
    return node ? node->Name() : std::string("null");
}

} // namespace

// Only a tap on the target, or a report from the target's screen, ends this kind of step; the
// final false turns off the mask's tap-anywhere callback and hides the continue button.
void DialogueCanvas::ShowWithHighlight(std::string guideText, std::string speaker, HighlightTargetType targetType,
                                       std::string targetName, Vector2 highlightSize, Action onTargetClick)
{
    UpdateHighlightGuide(std::move(guideText), std::move(speaker), targetType, std::move(targetName), highlightSize,
                         std::move(onTargetClick), false);
}

// Here a tap outside the hole ends the step too, and the continue button is shown and wired to do
// the same.
void DialogueCanvas::ShowWithHighlightArea(std::string guideText, std::string speaker, HighlightTargetType targetType,
                                           std::string targetName, Vector2 highlightSize, Action onTargetClick)
{
    UpdateHighlightGuide(std::move(guideText), std::move(speaker), targetType, std::move(targetName), highlightSize,
                         std::move(onTargetClick), true);
}

// The work runs in the callback that receives the screen, so the arguments are captured by value
// and do not depend on this call still being on the stack.
void DialogueCanvas::UpdateHighlightGuide(std::string guideText, std::string speaker, HighlightTargetType targetType,
                                          std::string targetName, Vector2 highlightSize, Action onTargetClick,
                                          bool clickAnywhere)
{
    GetSingleton(Callback<void(Ref<DialogueCanvas>)>::Unowned([=](Ref<DialogueCanvas> screen) {
        // A guide already on screen is changed in place, without reopening the panel or pushing
        // off a dialogue again. After NotifyTargetClicked highlight mode is off, so a next step
        // shown from its callback takes the full path below.
        if (screen->IsOpen() && screen->_isHighlightMode) {
            screen->UpdateHighlightGuideInternal(guideText, speaker, targetType, targetName, highlightSize,
                                                 onTargetClick, clickAnywhere);
            return;
        }
        screen->Open(CanvasType::PopUpPanel, false);
        screen->StartHighlightGuide(guideText, speaker, targetType, targetName, highlightSize, onTargetClick,
                                    clickAnywhere);
    }));
}

// Starts a guide from whatever the screen was showing before. Everything the earlier use left
// behind is cleared first, then the step is stored, then text, portrait and mask are built from
// the stored step.
void DialogueCanvas::StartHighlightGuide(std::string guideText, std::string speaker, HighlightTargetType targetType,
                                         std::string targetName, Vector2 highlightSize, Action onTargetClick,
                                         bool clickAnywhere)
{
    // A story dialogue that the guide pushes off goes back to its queue; any other is dropped with its callback.
    HandBackDisplaced();
    // The follower stops before its targets are cleared, so nothing goes on drawing a hole for the
    // old step.
    _highlightFollower.Stop();
    _worldTarget = nullptr;
    _uiTarget = nullptr;
    _currentConfig = nullptr;
    _onComplete = nullptr;
    // This may run inside the callback of the step just ended, while that flag is still set. Left
    // set, it would make NotifyTargetClicked ignore the new step.
    _isProcessingClick = false;

    _isHighlightMode = true;
    // Must come before ApplyGuideStep and ShowHighlightMask, which read the target name and the
    // tap-anywhere flag from the members set here.
    TakeGuideStep(targetType, std::move(targetName), highlightSize, std::move(onTargetClick), clickAnywhere);
    ShowHint(false);
    ApplyGuideStep(guideText, speaker);
    SetPortrait(speaker.empty() ? defaultSpeaker : std::string_view(speaker));
    ClearChoices();
    // Comes last because it may start the target search, which works from the stored type, name
    // and size.
    ShowHighlightMask();
}

// Moves an open guide on to its next step. Both targets are forgotten before the new one is looked
// up, so that a tap cannot be forwarded to the old control.
void DialogueCanvas::UpdateHighlightGuideInternal(std::string guideText, std::string speaker,
                                                  HighlightTargetType targetType, std::string targetName,
                                                  Vector2 highlightSize, Action onTargetClick, bool clickAnywhere)
{
    _highlightFollower.Stop();
    _uiTarget = nullptr;
    _worldTarget = nullptr;
    TakeGuideStep(targetType, std::move(targetName), highlightSize, std::move(onTargetClick), clickAnywhere);
    ApplyGuideStep(guideText, speaker);

    if (!hollowMask)
        return;
    // A step before may have hidden it when its target never showed.
    hollowMask->GetNode()->SetActive(true);
    if (_highlightTargetName.empty()) {
        if (clickAnywhere)
            hollowMask->SetColor(maskColor.WithAlpha(0));
        // A hole of zero size closes the one left by the step before.
        hollowMask->SetHollow(Vector2(0), Vector2(0));
        return;
    }
    // Restores the dimming, which an earlier step without a target may have made transparent.
    hollowMask->SetColor(maskColor);
    LookUpTarget();
}

// Stores what defines a step, for both a fresh guide and an update. The later stages read it from
// the members, and the search compares against it to tell whether its step is still the current
// one.
void DialogueCanvas::TakeGuideStep(HighlightTargetType targetType, std::string targetName, Vector2 highlightSize,
                                   Action onTargetClick, bool clickAnywhere)
{
    _highlightTargetType = targetType;
    _highlightTargetName = std::move(targetName);
    _onHighlightTargetClick = std::move(onTargetClick);
    _highlightSize = highlightSize;
    _clickAnywhereToAdvance = clickAnywhere;
    // Taps in the hole are ignored while this is above zero, so a quick second tap meant for the
    // previous step does not land on this one.
    _clickCooldown = GuideClickCooldown;
    // The mask is kept from step to step, so the callback has to be cleared as well as set;
    // otherwise a target-only step would still end on any tap.
    if (hollowMask)
        hollowMask->OnAnywhereClicked = clickAnywhere ? Action(this, &DialogueCanvas::OnAnywhereClicked) : nullptr;
    RefreshOrder();
}

// Puts the stored step into the box: name, typed text, continue button and position. Expects
// TakeGuideStep to have run for the same step.
void DialogueCanvas::ApplyGuideStep(const std::string& guideText, const std::string& speaker)
{
    if (speakerText)
        speakerText->SetText(speaker.empty() ? defaultSpeaker : std::string_view(speaker));
    _fullText = guideText;
    StartTypewriter(guideText, GuideTypeSpeed, /*isGuide=*/true);
    if (continueButton) {
        continueButton->GetNode()->SetActive(_clickAnywhereToAdvance);
        if (_clickAnywhereToAdvance) {
            // Clearing first drops the handlers of an ordinary dialogue and those of earlier
            // steps; without it one tap would run several of them.
            continueButton->onClick.Clear();
            continueButton->onClick.Add(this, &DialogueCanvas::NotifyTargetClicked);
        }
    }
    PlaceDialogueBox(_highlightTargetName);
}

void DialogueCanvas::PlaceDialogueBox(std::string_view targetName)
{
    if (!dialogueBox)
        return;
    // Starts from the original position, not the current one, so raises and shifts of earlier
    // steps do not add up. With an original y of -300, a raise of 200 gives -100, and a following
    // step with no raise returns to -300.
    dialogueBox->SetAnchoredPosition(_dialogueBoxOriginalPos + Vector2(0, DialogueGuideTargets::BoxRaise(targetName)));
    KeepBoxOnScreen();
}

// The area the box really covers on screen: its own rectangle widened by its direct children that
// are active. Needs dialogueBox to be set, which callers ensure through BoxPixelsPerUnit.
Rect DialogueCanvas::BoxExtent() const
{
    // The portrait and the name stand out over the box's top edge.
    Rect extent = dialogueBox->ScreenRect();
    for (const Ref<Node>& part : dialogueBox->GetNode()->Children())
        if (const Ref<RectTransform> rect = part->Get<RectTransform>(); rect && part->IsActive()) {
            extent = Union(extent, rect->ScreenRect());
        }
    return extent;
}

// Converts between screen pixels, in which overlaps are measured, and the units of the anchored
// position: a box 300 units high covering 600 pixels gives 2. Zero tells callers to leave the box
// alone, and a positive result also guarantees that the box and the mask exist.
float DialogueCanvas::BoxPixelsPerUnit() const
{
    // None while the screen is still scaled down to nothing by its opening, when nothing can be measured.
    if (!dialogueBox || !hollowMask || dialogueBox->Height() <= 0)
        return 0;
    return dialogueBox->ScreenRect().height / dialogueBox->Height();
}

// Shifts the box vertically until its full extent is within the mask's screen area. If the top
// reaches 1120 on a screen ending at 1080, the shift is -40 pixels, or -20 units at 2 pixels per
// unit. The top edge is tested first, so it wins if both edges stick out.
void DialogueCanvas::KeepBoxOnScreen()
{
    const float pixelsPerUnit = BoxPixelsPerUnit();
    if (pixelsPerUnit <= 0)
        return;
    const Rect screen = hollowMask->GetRectTransform()->ScreenRect();
    const Rect extent = BoxExtent();
    float shift = 0;
    if (extent.Max().y > screen.Max().y)
        shift = screen.Max().y - extent.Max().y;
    else if (extent.y < screen.y)
        shift = screen.y - extent.y;
    dialogueBox->SetAnchoredPosition(dialogueBox->AnchoredPosition() + Vector2(0, shift / pixelsPerUnit));
}

// Moves the box off the hole, by preference above it, otherwise below, and leaves it in place if
// neither side has room. Take a box from 100 to 400, a gap of 20 and a screen from 0 to 1080. A
// hole from 300 to 500 shifts it up by 420, to start at 520. A hole from 300 to 900 would need
// 1220 above and -20 below, so the box stays.
void DialogueCanvas::KeepBoxClearOf(Rect hole)
{
    const float pixelsPerUnit = BoxPixelsPerUnit();
    if (pixelsPerUnit <= 0)
        return;
    // The hint that labels the hole stays readable too.
    if (const Ref<Node> hint = HintBox(); hint && hint->IsActive())
        if (const Ref<RectTransform> hintRect = hint->Get<RectTransform>())
            hole = Union(hole, hintRect->ScreenRect());
    const Rect box = BoxExtent();
    // A box that does not touch the hole keeps the place chosen for the step.
    if (box.Intersection(hole).IsEmpty())
        return;
    const Rect screen = hollowMask->GetRectTransform()->ScreenRect();
    const float gap = BoxGap * pixelsPerUnit;
    // Both are signed shifts in pixels: this one brings the box's bottom edge to the gap above the
    // hole, the next its top edge to the gap below.
    const float above = hole.Max().y + gap - box.y;
    const float below = hole.y - gap - box.Max().y;
    const bool fitsAbove = hole.Max().y + gap + box.height <= screen.Max().y;
    if (!fitsAbove && hole.y - gap - box.height < screen.y)
        return;
    dialogueBox->SetAnchoredPosition(dialogueBox->AnchoredPosition() +
                                     Vector2(0, (fitsAbove ? above : below) / pixelsPerUnit));
}

// First display of the mask for a fresh guide. The hole starts closed and is opened by the
// follower once the target is found, so until then the whole screen is dimmed.
void DialogueCanvas::ShowHighlightMask()
{
    if (!hollowMask) {
        Log::Warning("[DialogueCanvas] hollowMask 未配置！");
        return;
    }
    hollowMask->GetNode()->SetActive(true);
    hollowMask->SetHollow(Vector2(0), Vector2(0));
    // A plain message has nothing to point at, so it neither dims the screen nor starts a search.
    if (_highlightTargetName.empty() && _clickAnywhereToAdvance) {
        hollowMask->SetColor(maskColor.WithAlpha(0));
        return;
    }
    hollowMask->SetColor(maskColor);
    Log::Info("[DialogueCanvas] 显示高亮遮罩, targetType={0}, targetName={1}", EnumName(_highlightTargetType),
              _highlightTargetName);
    if (!_highlightTargetName.empty())
        LookUpTarget();
}

// Besides hiding the mask and hint, this clears both targets, and the follow loops test those each
// frame; a loop that outlived the stop would end by itself.
void DialogueCanvas::HideHighlightMask()
{
    if (hollowMask)
        hollowMask->GetNode()->SetActive(false);
    ShowHint(false);
    _highlightFollower.Stop();
    _worldTarget = nullptr;
    _uiTarget = nullptr;
}

// Picks how the target is followed. A UI name is first tried as a map object, which is followed in
// the world; failing that, a UI control or a building card is searched for over time. Other target
// types get no hole.
void DialogueCanvas::LookUpTarget()
{
    if (_highlightTargetType == HighlightTargetType::UI) {
        const Ref<Node> block = FindMapBlock(_highlightTargetName);
        Log::Info("[DialogueCanvas] FindMapBlock({0}) = {1}", _highlightTargetName, NameOf(block));
        if (block) {
            _worldTarget = block;
            _highlightFollower = StartRoutine(FollowWorldTarget());
            return;
        }
    }
    if (_highlightTargetType != HighlightTargetType::UI && _highlightTargetType != HighlightTargetType::Building)
        return;
    // A target found at once hands over to the world follower before this returns, which then is the one to keep.
    const RoutineHandle search = StartRoutine(SearchAndFollowUI());
    // Storing a search that has already finished would overwrite the handle of the world follower,
    // and a later Stop would then miss it.
    if (search.IsRunning())
        _highlightFollower = search;
}

// Cards and controls alike may appear a little after the step opens (a scene still filling its grid, a screen still
// opening), so both are searched again for a while before the step gives up.
Routine DialogueCanvas::SearchAndFollowUI()
{
    // Type and name are copied because the members may change during the waits; the search has to
    // keep looking for the target it was started for.
    const HighlightTargetType type = _highlightTargetType;
    const std::string name = _highlightTargetName;
    auto search = [type, name]() -> std::pair<Ref<Node>, Ref<RectTransform>> {
        if (type == HighlightTargetType::UI)
            return {nullptr, FindUIElement(name)};
        const Ref<BuildingCard> card = FindBuildingCard(name);
        return {card ? Ref<Node>(card->GetNode()) : nullptr, nullptr};
    };

    // One search is made at once, then one after each wait until the limit. With a wait of 0.5 and
    // a limit of 2 seconds, it searches at 0, 0.5, 1 and 1.5 and gives up at 2 without another
    // try.
    auto [world, control] = search();
    for (float waited = 0; !world && !control;) {
        co_await WaitRealSeconds(SearchStepSeconds);
        waited += SearchStepSeconds;
        if (waited >= SearchGiveUpSeconds)
            break;
        std::tie(world, control) = search();
    }
    if (!world && !control) {
        Log::Warning(type == HighlightTargetType::UI ? "[DialogueCanvas] 找不到UI: " + name
                                                     : "[DialogueCanvas] 找不到建筑: " + name);
        GiveUpSearch();
        co_return;
    }
    if (world) {
        _worldTarget = world;
        // Replaces this search as the stored follower, so later stops reach the routine that is
        // really drawing the hole.
        _highlightFollower = StartRoutine(FollowWorldTarget());
        co_return;
    }

    _uiTarget = control;
    // A control that has just appeared may not have its final place yet, so layouts are rebuilt
    // before its corners are measured.
    Layouts::RebuildAll();
    bool boxPlaced = false;
    // Runs until highlight mode ends or another target takes over. The control is measured again
    // each frame, so the hole keeps up with scrolling or moving screens. Unscaled time lets the
    // opening animation play while the game is paused.
    for (float elapsed = 0; control && _isHighlightMode && _uiTarget == control; elapsed += Time::UnscaledDelta()) {
        const float scale = DialogueGuideTargets::IntroScale(elapsed);
        FollowUITarget(scale);
        // The box is moved just once, when the hole has its full size; measured earlier, a smaller
        // hole could miss an overlap, and repeated moves would make the box jump about.
        if (scale == 1 && !boxPlaced) {
            KeepBoxClearOf(HoleOnScreen());
            boxPlaced = true;
        }
        co_await NextFrame();
    }
}

// Ends a search that found nothing: the mask goes, so it no longer covers the screen, and the
// tutorial is told which target was missing.
void DialogueCanvas::GiveUpSearch()
{
    // Copied before the tutorial is told, because its reaction may already show another step. The
    // comparison at the end then fails and the new step is not closed.
    const std::string name = _highlightTargetName;
    const HighlightTargetType type = _highlightTargetType;
    if (hollowMask)
        hollowMask->GetNode()->SetActive(false);
    ShowHint(false);
    if (TutorialSystem* tutorial = TutorialSystem::Instance())
        tutorial->NotifyUIElementNotFound(name);
    // A step that only its target can end would hold every screen for ever: closing the guide aborts the tutorial,
    // whose trigger can start it again. A step that any tap ends still has its continue button.
    if (_isHighlightMode && !_clickAnywhereToAdvance && _highlightTargetName == name && _highlightTargetType == type)
        Close(false);
}

// Keeps the hole on an object in the scene by projecting its position again each frame, so it
// follows both the object and the camera.
Routine DialogueCanvas::FollowWorldTarget()
{
    // Only the target it was started for: a later step may have found another.
    const Ref<Node> target = _worldTarget;
    bool boxPlaced = false;
    for (float elapsed = 0; target && _worldTarget == target && _isHighlightMode; elapsed += Time::UnscaledDelta()) {
        const Ref<Camera> camera = Camera::Main();
        // A frame without a main camera is skipped rather than ending the routine; the hole stays
        // where it was and the opening animation's time goes on.
        if (camera && hollowMask) {
            const Vector3 onScreen = camera->WorldToScreen(_worldTarget->Position());
            const float scale = DialogueGuideTargets::IntroScale(elapsed);
            const Vector2 size = scale * _highlightSize;
            // Map objects and the hero stand on their position, while a card's is its middle.
            const float lift = _highlightTargetType == HighlightTargetType::UI ? UprightLift * size.y : 0;
            const Vector2 center =
                hollowMask->GetRectTransform()->ScreenToLocal({onScreen.x, onScreen.y}) + Vector2(0, lift);
            hollowMask->SetHollow(center, size);
            UpdateClickHint(center, size);
            if (scale == 1 && !boxPlaced) {
                KeepBoxClearOf(HoleOnScreen());
                boxPlaced = true;
            }
        }
        co_await NextFrame();
    }
}

// The hole in screen pixels, for comparison with the dialogue box. It is stored as centre and size
// in the mask's own space: centre (10,20) with size (40,60) starts at (-10,-10). Needs the mask to
// exist.
Rect DialogueCanvas::HoleOnScreen() const
{
    const Vector2 center = hollowMask->HollowCenter();
    const Vector2 size = hollowMask->HollowSize();
    return hollowMask->GetRectTransform()->ToScreen().Bounds(
        {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y});
}

// Fits the hole to the control's current rectangle and places the hint beside it. Returns false,
// changing nothing, when the mask or the control is missing.
bool DialogueCanvas::FollowUITarget(float scale)
{
    if (!hollowMask || !_uiTarget)
        return false;
    const auto corners = _uiTarget->WorldCorners();
    const Ref<RectTransform> mask = hollowMask->GetRectTransform();
    // Corners 0 and 2 lie diagonally opposite, so these two are enough for centre and size.
    const Vector2 low = mask->ScreenToLocal({corners[0].x, corners[0].y});
    const Vector2 high = mask->ScreenToLocal({corners[2].x, corners[2].y});
    const Vector2 center = (low + high) / 2.0f;
    // The margin is shared between both sides and scales with the hole. A 100 by 40 control with a
    // margin of 20 gets 120 by 60, which is 10 on each side; at half scale that is 60 by 30.
    const Vector2 size = (glm::abs(high - low) + Vector2(UIHoleMargin)) * scale;
    hollowMask->SetHollow(center, size);
    UpdateClickHint(center, size);
    return true;
}

// Refits the hole at full size at once, without the opening animation.
void DialogueCanvas::UpdateUIHighlight()
{
    FollowUITarget(1);
}

// Climbs from the label to the ancestor directly under the mask, so that showing, hiding and
// moving the hint takes its background along. Without a mask the label's own node is used.
Ref<Node> DialogueCanvas::HintBox() const
{
    if (!clickHint)
        return nullptr;
    Ref<Node> box = clickHint->GetNode();
    if (hollowMask)
        for (Ref<Node> above = box->Parent(); above && above != hollowMask->GetNode(); above = above->Parent())
            box = above;
    return box;
}

void DialogueCanvas::ShowHint(bool shown)
{
    if (const Ref<Node> box = HintBox())
        box->SetActive(shown);
}

// Chooses the hint's text and places it by the hole. The followers call it each frame, so it has
// to give the same result when repeated for the same hole.
void DialogueCanvas::UpdateClickHint(Vector2 center, Vector2 size)
{
    if (!clickHint)
        return;
    // A target-only step shows a fixed request to tap the area; a tap-anywhere step names its
    // target instead, or shows no hint if it has none.
    if (!_clickAnywhereToAdvance) {
        clickHint->SetText("点击下方区域");
    } else if (_highlightTargetName.empty()) {
        ShowHint(false);
        return;
    } else {
        clickHint->SetText(GetTargetDisplayName(_highlightTargetName));
    }
    ShowHint(true);
    const Ref<Node> box = HintBox();
    const Ref<Node> parent = box->Parent();
    const Ref<RectTransform> area = parent ? parent->Get<RectTransform>() : nullptr;
    const Ref<RectTransform> placed = box->Get<RectTransform>();
    if (!area || !placed)
        return;
    // The hint's box may pad the text; its own width counts once it has been laid out.
    const float width = std::max(clickHint->PreferredWidth(), placed->Width() - 20);
    // The hint keeps clear of what the target keeps in sight beside it, framed with the hole's margin, as it does of
    // the hole.
    Vector2 low = center - size / 2.0f;
    Vector2 high = center + size / 2.0f;
    // Half the margin per side, matching what the hole itself gets around a control.
    const Vector2 margin(UIHoleMargin / 2);
    if (hollowMask)
        for (const Ref<RectTransform>& part : DialogueGuideTargets::KeptInSight(_highlightTargetName))
            for (const Vector3& corner : part->WorldCorners()) {
                const Vector2 local = hollowMask->GetRectTransform()->ScreenToLocal({corner.x, corner.y});
                // Grows the area corner by corner. With a hole spanning 100 to 200, a part
                // spanning 220 to 300 and a half margin of 10, it becomes 100 to 310, so the hint
                // is placed for a centre of 205 and a width of 210.
                low = glm::min(low, local - margin);
                high = glm::max(high, local + margin);
            }
    placed->SetAnchoredPosition(
        DialogueGuideTargets::HintPosition((low + high) / 2.0f, high - low, area->Size(), width));
}

// Ends a tap-anywhere step when the pointer is released, wherever that happens.
void DialogueCanvas::HandleHighlightClick()
{
    if (!_clickAnywhereToAdvance || !Input::IsPointerUp())
        return;
    // A step that names a target waits until it has been found, so the player cannot dismiss the
    // guide before seeing what it points at.
    if (!_highlightTargetName.empty() && !_uiTarget && !_worldTarget) {
        Log::Info("[DialogueCanvas] 目标 " + _highlightTargetName + " 还未找到，等待中...");
        return;
    }
    NotifyTargetClicked();
}

// The mask calls this only during tap-anywhere steps, since TakeGuideStep clears the callback for
// others; the check drops a tap arriving after the step has ended.
void DialogueCanvas::OnAnywhereClicked()
{
    if (_isHighlightMode)
        NotifyTargetClicked();
}

// A tap in the hole has to do two things: end the step and work the control that the mask covers.
// Which comes first depends on the target, because either may open the next step or close a
// screen.
void DialogueCanvas::OnHollowAreaClicked()
{
    if (!_isHighlightMode || _clickCooldown > 0)
        return;
    Log::Info("[DialogueCanvas] OnHollowAreaClicked: targetType={0}, uiTarget={1}, worldTarget={2}",
              EnumName(_highlightTargetType), NameOf(_uiTarget ? Ref<Node>(_uiTarget->GetNode()) : nullptr),
              NameOf(_worldTarget));
    // Ending the step clears the target and may store a new step, so name and control are kept for
    // the tap that follows.
    const std::string name = _highlightTargetName;
    const Ref<RectTransform> control = _uiTarget;

    // The confirm button teleports, which ends the tutorial's scene: the step ends first.
    if (name == "ConfirmButton" && IsTutorialCurrent()) {
        NotifyTargetClicked();
        if (const Ref<Button> button = ButtonAtOrAbove(control))
            button->Click();
        return;
    }
    if (_highlightTargetType == HighlightTargetType::UI) {
        ForwardToControl(name, control);
        return;
    }
    // A building is both reported to the tutorial and interacted with. Either call may end this
    // step or open another, so the state is checked after each one.
    if (_highlightTargetType == HighlightTargetType::Building && _worldTarget) {
        const Ref<BuildingCard> card = _worldTarget->Get<BuildingCard>();
        if (card && card->building) {
            const Ref<Build> building = card->building;
            auto showsThisStep = [this, &name] {
                return _isHighlightMode && _highlightTargetName == name &&
                       _highlightTargetType == HighlightTargetType::Building;
            };
            if (TutorialSystem* tutorial = TutorialSystem::Instance())
                tutorial->NotifyBuildingClick(building->BuildName());
            // Remembered before the interaction: if the report ended the step and the interaction
            // then opens a new one for the same building, the names match again, and this flag
            // keeps that new step from being ended by the same tap.
            const bool reportEndedIt = !showsThisStep();
            if (building)
                building->Interact(card->GetNode());
            if (!reportEndedIt && showsThisStep())
                NotifyTargetClicked();
            return;
        }
    }
    // Targets with no card to forward to simply end the step.
    NotifyTargetClicked();
}

// Passes the tap on according to the target's name, since each kind of control takes it through a
// different component. Exact names and prefixes come before the general button case, which would
// otherwise catch them. The control is held by value because ending the step clears the member.
void DialogueCanvas::ForwardToControl(const std::string& name, Ref<RectTransform> control)
{
    // Most controls end the step first, since what they do may open the next step's screen.
    auto endThenTap = [&](const auto& slot, std::string_view done) {
        if (!slot)
            return;
        NotifyTargetClicked();
        slot->OnPointerClick(TapOn(*control));
        Log::Info(done);
    };
    // endsStep is false for buttons whose own screen reports the action; that report ends the step
    // instead.
    auto click = [&](const Ref<Button>& button, bool endsStep, const std::string& done) {
        if (!button)
            return;
        if (endsStep)
            NotifyTargetClicked();
        button->Click();
        Log::Info(done);
    };
    const Node* node = control ? control->GetNode() : nullptr;

    // Loot goes the other way round: the slot takes the tap while the step is still shown, and the
    // step ends afterwards even if the node has no slot.
    if (node && name == "LootItem") {
        if (const Ref<UIItemSlotMono> slot = node->Get<UIItemSlotMono>()) {
            slot->OnPointerClick(TapOn(*control));
            Log::Info("[DialogueCanvas] 触发物品槽位点击");
        }
        NotifyTargetClicked();
    } else if (node && name.starts_with("BackpackItem_")) {
        endThenTap(node->Get<UIItemSlotMono>(), "[DialogueCanvas] 触发背包物品点击");
    } else if (node && name == "CompletedSlot") {
        endThenTap(node->Get<CraftQueueSlot>(), "[DialogueCanvas] 触发制作完成槽位点击");
    } else if (node && name == "FuelSlot") {
        endThenTap(node->Get<FuelSlotUI>(), "[DialogueCanvas] 触发燃料槽位点击");
    } else if (node && name.starts_with("ActionButton_")) {
        click(node->Get<Button>(), true, "[DialogueCanvas] 触发操作按钮点击: " + name);
    } else if (node && name == "AddFuelButton") {
        // The screen's report of the fuel button ends the step.
        click(ButtonAtOrAbove(control), false, "[DialogueCanvas] 触发添加燃料按钮点击");
    } else if (node && name.starts_with("BuildUnit_")) {
        // The row's report of its unfolding ends the step.
        if (const Ref<BuildBenchUnit> row = node->Get<BuildBenchUnit>()) {
            row->Toggle();
            Log::Info("[DialogueCanvas] 触发建筑单元点击: " + name);
        }
    } else if (node && name.starts_with("BuildButton_")) {
        click(node->Get<Button>(), false, "[DialogueCanvas] 触发建造按钮点击: " + name);
    } else if (node) {
        const Ref<Button> button = ButtonAtOrAbove(control);
        Log::Info("[DialogueCanvas] 触发按钮点击: {0}", name);
        // The backpack's step ends when its screen reports having opened.
        if (name != "BackpackButton")
            NotifyTargetClicked();
        // The map's play button resumes the walk through the step's own end.
        if (button && name != "MapPlayButton")
            button->Click();
    } else if (_worldTarget) {
        // Reached when the UI name turned out to be a map object: there is no control to tap, so
        // the tap just completes the step.
        Log::Info("[DialogueCanvas] 3D目标点击完成");
        NotifyTargetClicked();
    } else if (name.empty()) {
        NotifyTargetClicked();
    } else {
        // The target has a name but has not been found yet; the step stays open and the search
        // goes on.
        Log::Info("[DialogueCanvas] UI目标 " + name + " 还未找到，等待中...");
    }
}

// The common end of a step, whether by tap, button or report. The mode check and the processing
// flag let it through once, so a control whose click reports back here does not end the step
// twice.
void DialogueCanvas::NotifyTargetClicked()
{
    if (!_isHighlightMode || _isProcessingClick)
        return;
    _isProcessingClick = true;
    HideHighlightMask();
    _isHighlightMode = false;
    _uiTarget = nullptr;
    // Taken out of the member before it runs, because the callback may show the next step and
    // store that step's own callback there. The screen is also closed before the call, so the
    // close cannot hit the new step.
    const Action callback = std::exchange(_onHighlightTargetClick, nullptr);
    // Out of highlight mode, closing does not abort the tutorial.
    Close(false);
    callback();
    _isProcessingClick = false;
}

void DialogueCanvas::NotifyTargetClickedDelayed()
{
    StartRoutine(EndStepAfterDelay());
}

// Waits 0.2 seconds of real time, then ends the step the usual way; if highlight mode is already
// off by then, nothing happens.
Routine DialogueCanvas::EndStepAfterDelay()
{
    co_await WaitRealSeconds(0.2f);
    NotifyTargetClicked();
}

// Lets callers ask whether a report concerns the current step. Names match if either contains the
// other, so a step waiting for "BuildUnit_3" accepts "BuildUnit_", and "FuelSlot" accepts "Fuel".
// Empty names are refused first, since an empty string is found in every string.
bool DialogueCanvas::IsWaitingForTarget(HighlightTargetType targetType, std::string_view name) const
{
    if (!_isHighlightMode || targetType != _highlightTargetType || name.empty() || _highlightTargetName.empty())
        return false;
    const std::string_view mine = _highlightTargetName;
    return mine.find(name) != std::string_view::npos || name.find(mine) != std::string_view::npos;
}

std::string DialogueCanvas::GetTargetDisplayName(std::string_view targetName)
{
    return DialogueGuideTargets::DisplayName(targetName);
}

// A null result means the control is not there yet; SearchAndFollowUI asks again until its time
// runs out.
Ref<RectTransform> DialogueCanvas::FindUIElement(std::string_view targetName)
{
    return DialogueGuideTargets::FindControl(targetName);
}

// Asked once per lookup, before the timed search, which itself looks only for controls when the
// type is UI.
Ref<Node> DialogueCanvas::FindMapBlock(std::string_view targetName)
{
    return DialogueGuideTargets::FindMapObject(targetName);
}

Ref<BuildingCard> DialogueCanvas::FindBuildingCard(std::string_view buildName)
{
    return DialogueGuideTargets::FindBuildingCard(buildName);
}

} // namespace ringpath::game

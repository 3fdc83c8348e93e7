/*
 * Keeps three chosen speeds and writes the one for the current context to the engine's time scale
 * through `Apply`. Battle events and scene loads switch the context, and the manor takes
 * precedence over a battle. Two things override that scale for a while: a hit-stop routine that
 * sets it to 0 and makes `Apply` do nothing until it ends, and a long press, polled each frame
 * outside the manor, that sets it to 1. Both hand the scale back by calling `Apply`.
 */
#include "game/combat/GameSpeedController.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {
namespace {

constexpr float minSpeed = 1;
constexpr float maxBattleSpeed = 3;
constexpr float maxExploreSpeed = 4;
constexpr float maxManorSpeed = 3;
constexpr const char* manorScene = "Building";

struct InstanceSlot {
    Ref<GameSpeedController> instance;
};

float LoadSpeed(const char* key, float maxSpeed)
{
    // A key that was never saved gives 1, and a stored value outside the range is pulled back into
    // it: 9 loads as 3 for battles and 4 for the map.
    return Clamp(Preferences::GetFloat(key, 1), minSpeed, maxSpeed);
}

} // namespace

RINGPATH_REGISTER(GameSpeedController)

Ref<GameSpeedController> GameSpeedController::Instance()
{
    return Store::Get<InstanceSlot>().instance;
}

void GameSpeedController::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<GameSpeedController>("GameSpeedController");
}

float GameSpeedController::CurrentSpeed()
{
    return Time::Scale();
}

void GameSpeedController::SetBattleSpeed(float speed)
{
    battleSpeed = Clamp(speed, minSpeed, maxBattleSpeed);
    Save();
    if (inBattle && !inManor)
        Apply();
}

void GameSpeedController::SetExploreSpeed(float speed)
{
    exploreSpeed = Clamp(speed, minSpeed, maxExploreSpeed);
    Save();
    if (!inBattle && !inManor)
        Apply();
}

void GameSpeedController::SetManorSpeed(float speed)
{
    manorSpeed = Clamp(speed, minSpeed, maxManorSpeed);
    Save();
    if (inManor)
        Apply();
}

void GameSpeedController::TriggerKillHitStop(bool isBoss)
{
    TriggerHitStop(isBoss ? BOSS_KILL_HITSTOP : NORMAL_KILL_HITSTOP);
}

void GameSpeedController::TriggerHitStop(float duration)
{
    // Written as a negation so that a NaN duration is turned away too.
    if (!(duration > 0))
        return;
    // Stop times do not add up: a 0.08 s stop begun 0.1 s into a 0.25 s one ends the freeze after
    // 0.18 s in all.
    hitStop.Stop();
    hitStop = StartRoutine(HitStop(duration));
}

void GameSpeedController::ForceResumeSpeed()
{
    hitStop.Stop();
    hitStop = {};
    // The stopped routine no longer reaches its own clean-up, so the flag is cleared here, and
    // before `Apply`, which does nothing while it is set.
    isHitStopping = false;
    Apply();
}

Routine GameSpeedController::HitStop(float duration)
{
    isHitStopping = true;
    Time::SetScale(0);
    // The wait counts real time, because at scale 0 game time stands still and a wait on it would
    // not end.
    co_await WaitRealSeconds(duration);
    isHitStopping = false;
    hitStop = {};
    Apply();
}

void GameSpeedController::OnCreate()
{
    if (Instance() && Instance() != this) {
        GetNode()->Destroy();
        return;
    }
    Store::Get<InstanceSlot>().instance = this;
    GetNode()->KeepAcrossScenes();
    battleSpeed = LoadSpeed(PREFS_BATTLE_SPEED, maxBattleSpeed);
    exploreSpeed = LoadSpeed(PREFS_EXPLORE_SPEED, maxExploreSpeed);
    manorSpeed = LoadSpeed(PREFS_MANOR_SPEED, maxManorSpeed);
}

void GameSpeedController::OnDestroy()
{
    // A second controller that `OnCreate` turned away also ends here and must leave the slot to
    // the first one.
    if (Instance() == this)
        Store::Get<InstanceSlot>().instance = nullptr;
    // The hint's canvas is a node of its own, kept across scenes, so it does not go away with the
    // controller's node.
    if (hintCanvas)
        hintCanvas->Destroy();
}

void GameSpeedController::OnEnable()
{
    BattleContent& battles = GameContent::battleContent();
    battles.UOnCreateBattle.Add(this, &GameSpeedController::OnBattleCreated);
    battles.UOnEndBattle.Add(this, &GameSpeedController::OnBattleEnded);
    Scenes::OnLoaded().Add(this, &GameSpeedController::OnSceneLoaded);
}

void GameSpeedController::OnDisable()
{
    BattleContent& battles = GameContent::battleContent();
    battles.UOnCreateBattle.Remove(this, &GameSpeedController::OnBattleCreated);
    battles.UOnEndBattle.Remove(this, &GameSpeedController::OnBattleEnded);
    Scenes::OnLoaded().Remove(this, &GameSpeedController::OnSceneLoaded);
}

void GameSpeedController::OnBattleCreated(GameContext&)
{
    inBattle = true;
    Apply();
}

void GameSpeedController::OnBattleEnded(GameContext&)
{
    inBattle = false;
    Apply();
}

void GameSpeedController::OnSceneLoaded(const std::string& name)
{
    inManor = name == manorScene;
    Apply();
}

// Returns a reference so that `StepSpeed` can change the stored speed in place. The tests must
// stay in the same order as in `ContextMaxSpeed`, or a speed would be clamped to another context's
// limit.
float& GameSpeedController::ContextSpeed()
{
    return inManor ? manorSpeed : inBattle ? battleSpeed : exploreSpeed;
}

float GameSpeedController::ContextMaxSpeed() const
{
    return inManor ? maxManorSpeed : inBattle ? maxBattleSpeed : maxExploreSpeed;
}

void GameSpeedController::Apply()
{
    // A running hit-stop keeps time frozen; what changed meanwhile takes effect when it ends.
    if (!isHitStopping)
        Time::SetScale(ContextSpeed());
}

void GameSpeedController::Save() const
{
    Preferences::SetFloat(PREFS_BATTLE_SPEED, battleSpeed);
    Preferences::SetFloat(PREFS_EXPLORE_SPEED, exploreSpeed);
    Preferences::SetFloat(PREFS_MANOR_SPEED, manorSpeed);
    Preferences::Save();
}

void GameSpeedController::StepSpeed(float delta)
{
    float& speed = ContextSpeed();
    // A step of +1 from 3 gives 4 on the map but stays at 3 in a battle or the manor.
    speed = Clamp(speed + delta, minSpeed, ContextMaxSpeed());
    Save();
    Log::Info("⏱ {}速度: {}x", inManor ? "庄园" : inBattle ? "战斗" : "探图", speed);
    Apply();
}

void GameSpeedController::OnUpdate()
{
    if (Input::IsKeyDown(Key::Minus) || Input::IsKeyDown(Key::KeypadMinus))
        StepSpeed(-1);
    else if (Input::IsKeyDown(Key::Equals) || Input::IsKeyDown(Key::KeypadPlus))
        StepSpeed(+1);
    if (!inManor)
        FollowLongPress();
}

void GameSpeedController::FollowLongPress()
{
    // The UI is checked only at the moment of pressing: a press begun on the UI is not followed,
    // while one begun elsewhere goes on even if the pointer later slides over the UI.
    if (Input::IsPointerDown() && !PointerDispatcher::IsPointerOverUi()) {
        _isLongPressing = true;
        _isPausedByLongPress = false;
        _longPressTimer = 0;
        _longPressStartPos = Input::PointerPosition();
    }
    if (!_isLongPressing)
        return;
    if (Input::IsPointerUp()) {
        ReleaseLongPress();
        return;
    }
    if (!Input::IsPointerHeld())
        return;
    // Unscaled time keeps the 0.3 s and 1 s thresholds in real seconds whatever the game speed is.
    _longPressTimer += Time::UnscaledDelta();
    if (!_isPausedByLongPress && _longPressTimer >= LONG_PRESS_PREPAUSE_TIME) {
        _isPausedByLongPress = true;
        // Set directly and not through the stored speeds, so an early release can bring the chosen
        // speed back with `Apply`.
        Time::SetScale(1);
    }
    if (!_isPausedByLongPress)
        return;
    // The hint counts down from about 0.7 s when the slowdown begins; at 1.0 s held nothing
    // remains and the press is confirmed.
    if (const float remaining = LONG_PRESS_CONFIRM_TIME - _longPressTimer; remaining > 0)
        ShowHint(remaining);
    else
        ConfirmLongPress();
}

void GameSpeedController::ReleaseLongPress()
{
    // A tap let go before 0.3 s never touched the time scale, so there is nothing to restore.
    if (_isPausedByLongPress && _longPressTimer < LONG_PRESS_CONFIRM_TIME)
        Apply();
    ClearLongPress();
}

void GameSpeedController::ConfirmLongPress()
{
    // The manor speed is left alone, since long presses are not followed there.
    battleSpeed = 1;
    exploreSpeed = 1;
    Save();
    Apply();
    OnSpeedChanged();
    // Ends the press, so a finger that stays down does not confirm again on the next frame.
    ClearLongPress();
}

void GameSpeedController::ClearLongPress()
{
    _isLongPressing = false;
    _isPausedByLongPress = false;
    _longPressTimer = 0;
    HideHint();
}

void GameSpeedController::ShowHint(float remaining)
{
    if (!hintCanvas) {
        hintCanvas = Node::Create("LongPressPauseCanvas");
        hintCanvas->KeepAcrossScenes();
        hintCanvas->Add<Canvas>()->SetSortingOrder(10000);
        const Ref<CanvasScaler> scaler = hintCanvas->Add<CanvasScaler>();
        scaler->SetReferenceSize({1080, 1920});
        scaler->SetMatch(0.5f);

        const Ref<Node> panel = Node::Create("PauseHint", hintCanvas);
        hintPanel = panel->GetOrAdd<RectTransform>();
        hintPanel->SetSizeDelta({220, 50});
        // The pivot is the middle of the lower edge, so `FINGER_OFFSET` is the gap between the
        // press point and the panel's bottom.
        hintPanel->SetPivot({0.5f, 0});
        const Ref<Image> background = panel->Add<Image>();
        background->SetColor(Color(0, 0, 0, 0.8f));
        background->SetPointerTarget(false);

        const Ref<Node> text = Node::Create("Text", panel);
        text->GetOrAdd<RectTransform>()->FillParent();
        hintText = text->Add<Label>();
        hintText->SetText("长按减速(1.0s)");
        hintText->SetFontSize(24);
        hintText->SetAlign(TextAlign::Center);
        hintText->SetVerticalAlign(VerticalAlign::Middle);
        hintText->SetColor(Color(1, 1, 1, 1));
        hintText->SetPointerTarget(false);
    }
    hintPanel->GetNode()->SetActive(true);
    // The panel hangs on the canvas's centre; the press point is in screen pixels from the lower left.
    const Ref<Canvas> canvas = hintCanvas->Get<Canvas>();
    canvas->FitScreen();
    // On a 1080 by 1920 screen with a scale factor of 1, a press at (640, 860) lies (100, -100)
    // from the centre, which puts the panel at (100, 0).
    const Vector2 fromCentre = (_longPressStartPos - Vector2(Screen::Size()) / 2.0f) / canvas->ScaleFactor();
    hintPanel->SetAnchoredPosition(fromCentre + Vector2(0, FINGER_OFFSET));
    hintText->SetText("长按减速(" + NumberText(remaining, "F1") + "s)");
}

void GameSpeedController::HideHint()
{
    // Every press ends here, also one too short to have built the hint, so the panel may not exist
    // yet.
    if (hintPanel)
        hintPanel->GetNode()->SetActive(false);
}

} // namespace ringpath::game

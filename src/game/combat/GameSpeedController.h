#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace ringpath::engine {
class Label;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

class GameContext;

/// The game speed that the player chose for battles, for walking the map and for the base, kept in the preferences
/// and set as the engine's time scale for the context the game is in. On top of it: keys that step the speed, a long
/// press that slows the game to normal speed (and, held for a second, resets the battle and map speeds), and the
/// hit-stop, a short freeze of game time when an enemy is killed. It lives for the whole process.
class GameSpeedController : public Component {
public:
    static constexpr const char* PREFS_BATTLE_SPEED = "GameSpeed_Battle";
    static constexpr const char* PREFS_EXPLORE_SPEED = "GameSpeed_Explore";
    static constexpr const char* PREFS_MANOR_SPEED = "GameSpeed_Manor";
    static constexpr float NORMAL_KILL_HITSTOP = 0.08f;
    static constexpr float BOSS_KILL_HITSTOP = 0.25f;
    static constexpr float LONG_PRESS_PREPAUSE_TIME = 0.3f;
    static constexpr float LONG_PRESS_CONFIRM_TIME = 1.0f;
    static constexpr float FINGER_OFFSET = 100;

    /// None before the start-up hook made it.
    static Ref<GameSpeedController> Instance();
    /// A start-up hook: makes the controller on a node kept across scenes, unless one exists.
    static void AutoCreate();

    float BattleSpeed() const { return battleSpeed; }
    float ExploreSpeed() const { return exploreSpeed; }
    float ManorSpeed() const { return manorSpeed; }
    bool InBattle() const { return inBattle; }
    bool InManor() const { return inManor; }
    bool IsHitStopping() const { return isHitStopping; }
    /// The engine's time scale, as of the next frame.
    static float CurrentSpeed();

    // Clamped to their ranges and saved; each takes effect at once only in its own context.
    void SetBattleSpeed(float speed);
    void SetExploreSpeed(float speed);
    void SetManorSpeed(float speed);

    void TriggerKillHitStop(bool isBoss);
    /// Freezes game time for `duration` seconds of real time; a new one replaces one that is running.
    void TriggerHitStop(float duration);
    /// Ends a hit-stop at once.
    void ForceResumeSpeed();

    /// After a confirmed long press reset the speeds, for the speed buttons. The setters and keys do not raise it.
    Event<> OnSpeedChanged;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnBattleCreated(GameContext&);
    void OnBattleEnded(GameContext&);
    void OnSceneLoaded(const std::string& name);

    float& ContextSpeed();
    float ContextMaxSpeed() const;
    void Apply();
    void Save() const;
    void StepSpeed(float delta);

    void FollowLongPress();
    void ReleaseLongPress();
    void ConfirmLongPress();
    void ClearLongPress();
    void ShowHint(float remaining);
    void HideHint();

    Routine HitStop(float duration);

    float battleSpeed = 1;
    float exploreSpeed = 1;
    float manorSpeed = 1;
    bool inBattle = false;
    bool inManor = false;
    bool isHitStopping = false;
    RoutineHandle hitStop;

    float _longPressTimer = 0;
    bool _isLongPressing = false;
    bool _isPausedByLongPress = false;
    Vector2 _longPressStartPos{0};

    Ref<Node> hintCanvas;
    Ref<RectTransform> hintPanel;
    Ref<Label> hintText;

    RINGPATH_FIELDS(GameSpeedController, Component)
};

} // namespace ringpath::game

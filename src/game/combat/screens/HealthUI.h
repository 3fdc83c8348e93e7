#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "framework/component/QorBehaviour.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/combat/buffs/BuffID.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::engine {
class Label;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

class Body;
class Buff;
class Character;
class SlicedFilledImage;
class GameContext;

/// One bar over a body in battle: its name, its health as a number and a bar whose colour follows the health and
/// whose white trailing part drains after a change, a shield bar, and a row for each thing that acts on the body.
/// Tapping a row opens the buff tooltip.
class HealthUI : public framework::QorBehaviour {
public:
    /// A row's tooltip: name, description, and rounds left, -1 for none.
    struct BuffInfo {
        std::string name;
        std::string description;
        int rounds = -1;
    };

    /// Binds the bar to a body, leaving the one before.
    Ref<HealthUI> Init(Ref<Body> self);
    void Dispose();
    /// Shows the bar and brings health, number and shield up to date.
    void DamageHealth(Ref<Body> iHealth);
    /// A variant for healing that nothing calls.
    void RecoverHealth(Ref<Body> iHealth);
    void RefreshBuffDisplay();
    void Hide();
    /// The world position of the right end of the current health, where damage numbers appear.
    Vector3 GetHealthBarRightPosition();
    void OnBuffClicked(int infoIndex, Ref<RectTransform> targetRect);

    const std::vector<BuffInfo>& buffInfos() const { return _buffInfos; }
    Ref<Body> selfBody;
    /// The tween ids of this bar's trailing parts.
    std::string HealthWhiteBarId() const;
    std::string ShieldWhiteBarId() const;

    Ref<SlicedFilledImage> health, shield;
    Ref<Label> nameText, healthText;
    Color green, yellow, red;
    Color playerTextColor = Color::white;
    Color playerNameColor = Color::white;
    Color enemyGreen{0.8f, 0.2f, 0.2f, 1};
    Color enemyYellow{0.9f, 0.4f, 0.1f, 1};
    Color enemyRed{0.6f, 0.1f, 0.1f, 1};
    Color enemyTextColor{1, 0.8f, 0.8f, 1};
    Color enemyNameColor{1, 0.6f, 0.6f, 1};
    /// Screen distance of the bar above the body's head.
    float upOffset = 100;
    Ref<Node> buffhintParent;

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateHealthColor(float fraction);
    void Place();
    void Subscribe();
    void Unsubscribe();
    void AddRow(const std::string& text, BuffInfo info);
    void AddBuffClickHandler(Ref<Label> text, int infoIndex);
    void OnChangeHealth(Ref<Character> character, float value);
    void OnChangeShield(Ref<Character> character);
    void OnBuffChanged(BuffID id, Ref<Buff> buff);
    void OnActionComplete(GameContext& context, Ref<Body> body);
    void RefreshAfterRaise();

    bool _isEnemy = false;
    float _maxShield = 0;
    bool refreshPending = false;
    std::unique_ptr<framework::SelfGrowthPrefab<Label>> buffhintTexts;
    std::vector<BuffInfo> _buffInfos;

    RINGPATH_FIELDS(HealthUI, framework::QorBehaviour, health, shield, nameText, healthText, green, yellow, red,
                    playerTextColor, playerNameColor, enemyGreen, enemyYellow, enemyRed, enemyTextColor, enemyNameColor,
                    upOffset, buffhintParent)
};

} // namespace ringpath::game

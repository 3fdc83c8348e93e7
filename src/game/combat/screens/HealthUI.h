#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "framework/component/QorBehaviour.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/combat/buffs/BuffID.h"
#include "game/config/BlueprintQuality.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

    /// The row of a piece that an enemy wears: its name in brackets, in its quality's colour.
    static std::string EquipmentRowText(std::string_view itemName, BlueprintQuality quality);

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
    /// The screen rectangle, in pixels from the bar's own place, that the bar's block takes: its rows, its name, the
    /// bar and the room below it for the charge bar and the action's name.
    Rect Footprint() const;
    void OnBuffClicked(int infoIndex, Ref<RectTransform> targetRect);

    const std::vector<BuffInfo>& buffInfos() const { return _buffInfos; }
    Ref<Body> selfBody;
    /// A tween id of this bar's own, such as "HealthWhiteBar": all bars share the names.
    std::string TweenId(std::string_view name) const;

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
    /// Layout units below the bar that the body's charge bar and action name take.
    float chargeRoom = 0;
    Ref<Node> buffhintParent;

protected:
    void OnLateUpdate() override;
    /// Rows owed to an action are rebuilt here, once every listener of that action has run.
    void OnEndOfFrame() override;
    void OnDestroy() override;

private:
    void UpdateHealthColor(float fraction);
    void Place();
    void Subscribe();
    void Unsubscribe();
    void AddRow(const std::string& text, BuffInfo info);
    /// Puts the row at the end of the last line, or on a new line below when the last one has no room for it.
    void PlaceInLine(const Ref<Label>& label);
    /// The pools of labels and lines, from the templates under the rows.
    void MakeRowPools();
    /// Every row off, and no line in use.
    void ClearRows();
    /// Moves the rows sideways as far as it takes to keep them on the screen, for a bar near its edge.
    void KeepRowsOnScreen();
    /// The name of the row that the tooltip is open for, or none.
    std::optional<std::string> RowInTooltip() const;
    /// After a rebuild, the open tooltip follows its row by name, and closes when the row is gone.
    void FollowInTooltip(const std::string& name);
    void AddBuffClickHandler(Ref<Label> text, int infoIndex);
    void OnChangeHealth(Ref<Character> character, float value);
    void OnChangeShield(Ref<Character> character);
    void OnBuffChanged(BuffID id, Ref<Buff> buff);
    void OnActionComplete(GameContext& context, Ref<Body> body);

    bool _isEnemy = false;
    float _maxShield = 0;
    bool refreshPending = false;
    std::unique_ptr<framework::SelfGrowthPrefab<Label>> buffhintTexts;
    /// The lines that the rows wrap onto, each as wide as the rows.
    std::unique_ptr<framework::SelfGrowthPrefab<>> rowLines;
    Ref<Node> lastLine;
    float lastLineWidth = 0;
    std::vector<BuffInfo> _buffInfos;
    /// The label of each row, in row order.
    std::vector<Ref<Label>> rowLabels;

    RINGPATH_FIELDS(HealthUI, framework::QorBehaviour, health, shield, nameText, healthText, green, yellow, red,
                    playerTextColor, playerNameColor, enemyGreen, enemyYellow, enemyRed, enemyTextColor, enemyNameColor,
                    upOffset, chargeRoom, buffhintParent)
};

} // namespace ringpath::game

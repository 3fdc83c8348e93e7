#pragma once

#include "engine/scene/Component.h"
#include "game/story/quests/QuestSystem.h"

#include <optional>
#include <string>

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

/// One row of the quest screen: the quest's name and overall progress; a tap opens its details (description, what a
/// building objective still needs, the objectives with their counters, the rewards), and a completed quest shows a
/// claim button. The row stays open while the list rebuilds under the same quest, and starts folded for another.
class QuestItemUI : public Component {
public:
    OptionalRef<Label> nameText;
    OptionalRef<Label> progressText;
    OptionalRef<Button> toggleButton;
    OptionalRef<Button> claimButton;
    OptionalRef<Node> claimButtonObj;
    OptionalRef<Node> detailPanel;
    OptionalRef<Label> descText;
    OptionalRef<Label> objectivesText;
    OptionalRef<Label> rewardText;
    OptionalRef<Node> expandGlow;

    /// Copies both; a quest that has not started has no progress.
    void Setup(const QuestRuntime& quest, const QuestProgress* progress);
    void UpdateDisplay();
    void Toggle();
    void OnClaimClick();

    bool IsExpanded() const { return _isExpanded; }
    const std::string& QuestId() const { return _quest.questId; }

    /// The lines on the buildings that the quest's first telling building objective still needs; empty for none.
    static std::string GetBuildMaterialInfo(const QuestRuntime& quest);
    /// The "建筑:" conditions of an unlock text, one line each, marked met or not.
    static std::string GetPrerequisiteInfo(std::string_view unlockResource, const BuildController* buildCtrl);

protected:
    void OnCreate() override;

private:
    bool _isExpanded = false;
    QuestRuntime _quest;
    std::optional<QuestProgress> _progress;

    RINGPATH_FIELDS(QuestItemUI, Component, nameText, progressText, toggleButton, claimButton, claimButtonObj,
                    detailPanel, descText, objectivesText, rewardText, expandGlow, Toggle, OnClaimClick)
};

} // namespace ringpath::game

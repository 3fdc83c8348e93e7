/*
 * Fills one row of the quest list from a copy of a quest and of its progress. Setup stores the
 * copies and calls UpdateDisplay, which derives what the row shows from them and from the expanded
 * flag; Toggle flips the flag and draws again, then unfolds the panel with an animation.
 * OnClaimClick passes a completed quest's id to QuestSystem and must then reckon with the row
 * having been given another quest. The two static methods build the rich text about building
 * objectives without touching the row's state.
 */
#include "game/story/screens/quest/QuestItemUI.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/base/BuildController.h"
#include "game/config/ConfigRecords.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/hub/GameContent.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/InventoryHelper.h"
#include "game/presentation/screens/PopMsgPanel.h"

namespace ringpath::game {

RINGPATH_REGISTER(QuestItemUI)

namespace {

// Labels and nodes of a row are optional, so a prefab that leaves one unbound simply shows less.
void SetText(const OptionalRef<Label>& label, std::string_view text)
{
    if (label)
        label->SetText(text);
}

void SetShown(const OptionalRef<Node>& node, bool shown)
{
    if (node)
        node->SetActive(shown);
}

// A counter that is not there reads as 0: either the quest has no progress yet, or its progress
// holds fewer counters than the quest has objectives. With one stored counter and two objectives,
// index 1 gives 0.
int CounterAt(const std::optional<QuestProgress>& progress, std::size_t index)
{
    return progress && index < progress->progress.size() ? progress->progress[index] : 0;
}

} // namespace

void QuestItemUI::OnCreate()
{
    if (toggleButton)
        toggleButton->onClick.Add(this, &QuestItemUI::Toggle);
    if (claimButton)
        claimButton->onClick.Add(this, &QuestItemUI::OnClaimClick);
}

void QuestItemUI::Setup(const QuestRuntime& quest, const QuestProgress* progress)
{
    // A row keeps its details open while the list rebuilds under the same quest; handed another quest, it starts
    // folded, so a claim does not leave the next quest's row open in its place.
    if (quest.questId != _quest.questId)
        _isExpanded = false;
    _quest = quest;
    // The pointer is read only here; a null one clears what an earlier quest left in the row.
    _progress = progress ? std::optional(*progress) : std::nullopt;
    UpdateDisplay();
}

// Draws the folded part first and the details only for an open row. Setup, Toggle and OnClaimClick
// call it after changing the state, so it has to set each node both ways, shown and hidden.
void QuestItemUI::UpdateDisplay()
{
    SetText(nameText, _quest.name);
    const bool completed = _progress && _progress->state == QuestState::Completed;
    SetShown(claimButtonObj, completed);
    if (progressText) {
        const bool shown = !_isExpanded && !completed;
        progressText->GetNode()->SetActive(shown);
        // A pooled row may have shown another quest's counters: a quest without objectives shows none.
        progressText->SetText("");
        if (shown && !_quest.objectives.empty()) {
            // The summary adds up the objectives: counters 3 and 1 against required 3 and 2 read
            // "4/5".
            int done = 0;
            int required = 0;
            for (std::size_t i = 0; i < _quest.objectives.size(); ++i) {
                done += CounterAt(_progress, i);
                required += _quest.objectives[i].required;
            }
            progressText->SetText(fmt::format("{0}/{1}", done, required));
        }
    }
    SetShown(detailPanel, _isExpanded);
    SetShown(expandGlow, _isExpanded);
    // The detail labels may keep old text while folded; the panel is hidden, and opening it comes
    // through here again and fills them.
    if (!_isExpanded)
        return;
    std::string description = _quest.description;
    if (const std::string buildInfo = GetBuildMaterialInfo(_quest); !buildInfo.empty())
        description += "\n\n" + buildInfo;
    SetText(descText, description);
    std::string objectives;
    for (std::size_t i = 0; i < _quest.objectives.size(); ++i) {
        const QuestObjective& objective = _quest.objectives[i];
        const int counter = CounterAt(_progress, i);
        objectives += fmt::format("{0} {1} ({2}/{3})\n", counter >= objective.required ? "<color=green>✓</color>" : "○",
                                  objective.description, counter, objective.required);
    }
    // Drops the line break after the last objective. The check is needed because pop_back on an
    // empty string is undefined.
    if (!objectives.empty())
        objectives.pop_back();
    SetText(objectivesText, objectives);
    std::string rewards = "奖励: ";
    // Rewards of another type than item or experience add nothing to the line.
    for (const QuestReward& reward : _quest.rewards) {
        if (reward.type == QuestRewardType::Item)
            rewards += fmt::format("{0}x{1} ", reward.itemId, reward.amount);
        else if (reward.type == QuestRewardType::Exp)
            rewards += fmt::format("经验+{0} ", reward.amount);
    }
    SetText(rewardText, rewards);
}

void QuestItemUI::Toggle()
{
    _isExpanded = !_isExpanded;
    UpdateDisplay();
    if (!_isExpanded || !detailPanel)
        return;
    const Ref<Node> panel = detailPanel.Get();
    // A quick second tap can find the last unfolding still running, so it is stopped before the
    // height is set back to 0 and grown to 1. Unscaled keeps the motion going while game time is
    // frozen.
    Tweens::Kill(panel);
    panel->SetLocalScale(Vector3(1, 0, 1));
    Tweens::ScaleY(panel, 1, 0.2f).SetEase(Ease::OutBack).Unscaled();
}

void QuestItemUI::OnClaimClick()
{
    // The claim button is hidden for a quest that is not completed, but the method is public, so
    // it checks the state itself.
    if (_quest.questId.empty() || !_progress || _progress->state != QuestState::Completed)
        return;
    if (Scenes::ActiveName() != "Building") {
        PopMsgPanel::ShowMsg("需要回到庄园领取奖励", 2);
        return;
    }
    QuestSystem* quests = QuestSystem::Instance();
    if (!quests)
        return;
    // A copy: the claim rebuilds the open list, which may hand this row another quest while the listeners of the
    // claim still read the id.
    const std::string questId = _quest.questId;
    quests->ClaimRewards(questId);
    if (claimButton) {
        const Ref<Node> button = claimButton->GetNode();
        // Stopping the old punch and restoring full size keeps repeated taps from starting at a
        // distorted scale.
        Tweens::Kill(button);
        button->SetLocalScale(1);
        Tweens::PunchScale(button, Vector3(0.2f), 0.3f, 5, 0.5f).Unscaled();
    }
    // If the claim gave this row another quest, Setup has already stored that quest's progress,
    // and writing the claimed quest's over it would mix the two.
    if (_quest.questId == questId)
        if (const QuestProgress* progress = quests->GetProgress(questId))
            _progress = *progress;
    UpdateDisplay();
}

// Walks the objectives in order and stops at the first building objective that is either done or
// has a formula row; objectives of other types and targets without a row are passed over.
std::string QuestItemUI::GetBuildMaterialInfo(const QuestRuntime& quest)
{
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    for (const QuestObjective& objective : quest.objectives) {
        if (objective.type != QuestConditionType::BuildStructure)
            continue;
        const std::string& target = objective.targetId;
        std::string baseName;
        int level = 0;
        const bool upgrade = QuestSystem::TryParseUpgradeTarget(target, baseName, level);
        // Without a build controller nothing counts as built, and the text goes on to
        // prerequisites and materials.
        if (builds && QuestSystem::CheckBuildStructureComplete(builds.Get(), target)) {
            if (upgrade)
                return fmt::format("<color=green>✓ {0} 已升级到 Lv.{1}</color>", baseName, level);
            return "<color=green>✓ " + target + " 已建造</color>";
        }
        const BuildFormulaConfig* row = DataManager::Find(DataManager::BuildFormulaConfigData(), target);
        if (!row)
            continue;
        std::vector<std::string> lines;
        if (std::string prerequisites = GetPrerequisiteInfo(row->unlockResource, builds.Get()); !prerequisites.empty())
            lines.push_back(std::move(prerequisites));
        const std::vector<ItemRequirement> costs = FormulaCostExtensions::GetBuildCosts(row);
        if (!costs.empty()) {
            lines.push_back(std::string("<color=#FFD700>") + (upgrade ? "升级材料" : "建造材料") + ":</color>");
            for (const ItemRequirement& cost : costs) {
                // Red marks a shortage: 3 held of 5 needed shows a red 3 before "/5", while 5 held
                // turns it green.
                const int held = InventoryHelper::CountItem(cost.data);
                lines.push_back(fmt::format("  {0}: <color={1}>{2}</color>/{3}", cost.data->DisplayName(),
                                            held < cost.quantity ? "red" : "green", held, cost.quantity));
            }
        }
        return Text::Join(lines, "\n");
    }
    return {};
}

// Splits the text at "+" and keeps the parts that begin with the prefix, so "建筑:A + 建筑:B" gives
// two lines. A part that parses as an upgrade target is judged by its level, another by whether
// the building exists.
std::string QuestItemUI::GetPrerequisiteInfo(std::string_view unlockResource, const BuildController* buildCtrl)
{
    constexpr std::string_view prefix = "建筑:";
    std::vector<std::string> lines;
    for (const std::string& raw : Text::Split(unlockResource, "+")) {
        const std::string part = Text::Trim(raw);
        if (!part.starts_with(prefix))
            continue;
        // Both size and substr count bytes, so the cut falls right behind the prefix although its
        // characters take several bytes.
        const std::string target = part.substr(prefix.size());
        std::string baseName;
        int level = 0;
        if (QuestSystem::TryParseUpgradeTarget(target, baseName, level)) {
            // With no controller the level counts as 0, so a condition for level 1 or above shows
            // as unmet.
            const int current = buildCtrl ? buildCtrl->GetBuildLevel(baseName) : 0;
            const bool met = current >= level;
            lines.push_back(fmt::format("<color={0}>{1} 前置: {2} Lv.{3} (当前Lv.{4})</color>", met ? "green" : "red",
                                        met ? "✓" : "✗", baseName, level, current));
        } else {
            const bool met = buildCtrl && buildCtrl->HasBuild(target);
            lines.push_back("<color=" + std::string(met ? "green" : "red") + ">" + (met ? "✓" : "✗") + " 前置: 建造" +
                            target + "</color>");
        }
    }
    return Text::Join(lines, "\n");
}

} // namespace ringpath::game

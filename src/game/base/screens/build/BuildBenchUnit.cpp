/*
 * Runs one building row that folds and unfolds. Bind stores the entry and starts the row folded,
 * Toggle flips that state, and UpdateDisplay redraws from both. The build button passes the stored
 * entry to the bound callback, and only when the building is unlocked and affordable.
 */
#include "game/base/screens/build/BuildBenchUnit.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/config/ConfigRecords.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/InventoryHelper.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(BuildBenchUnit)

namespace {

constexpr float UnfoldSeconds = 0.2f;

void ReportClick(const std::string& name)
{
    if (TutorialSystem* tutorial = TutorialSystem::Instance())
        tutorial->NotifyUIClick(name);
}

} // namespace

void BuildBenchUnit::OnDestroy()
{
    _onClick = nullptr;
}

void BuildBenchUnit::Bind(const BuildBenchEntry& entry, Callback<void(BuildBenchEntry)> onClick)
{
    _entry = entry;
    _onClick = std::move(onClick);
    _isExpanded = false;
    _canBuild = entry.unlocked && entry.canAfford;
    // Toggle and OnBuildClick report these same strings to the tutorial, so the node names and the
    // reported names must change together.
    GetNode()->SetName("BuildUnit_" + entry.buildName);
    if (buildButton)
        buildButton->GetNode()->SetName("BuildButton_" + entry.buildName);
    UpdateDisplay();
}

void BuildBenchUnit::UpdateDisplay()
{
    if (!_entry.config)
        return;
    if (nameText)
        nameText->SetText(_entry.buildName);
    if (descText) {
        const char* folded = !_entry.unlocked   ? "<color=gray>未解锁</color>"
                             : _entry.canAfford ? "<color=green>可建造</color>"
                                                : "<color=red>资源不足</color>";
        // The status shows only while folded; once unfolded, the button's text gives it instead.
        descText->SetText(_isExpanded ? "" : folded);
    }
    if (detailPanel)
        detailPanel->SetActive(_isExpanded);
    // A folded row skips its details, so materials are counted only on unfolding and a rebound row
    // gets fresh ones then.
    if (!_isExpanded)
        return;
    if (materialsText)
        materialsText->SetText(GetMaterialsText());
    if (buildButton)
        buildButton->SetInteractable(_canBuild);
    if (buildButtonText)
        buildButtonText->SetText(_canBuild ? "建造" : _entry.unlocked ? "资源不足" : "未解锁");
}

void BuildBenchUnit::Toggle()
{
    _isExpanded = !_isExpanded;
    UpdateDisplay();
    // Folding is neither reported nor animated.
    if (!_isExpanded)
        return;
    ReportClick("BuildUnit_" + _entry.buildName);
    if (detailPanel) {
        const Vector3 scale = detailPanel->LocalScale();
        // Flattened to height 0 after UpdateDisplay has switched the panel on, then grown to 1 on
        // unscaled time, so a slowed or paused game clock does not hold it up.
        detailPanel->SetLocalScale({scale.x, 0, scale.z});
        Tweens::ScaleY(detailPanel, 1, UnfoldSeconds).SetEase(Ease::OutBack).Unscaled();
    }
}

void BuildBenchUnit::OnBuildClick()
{
    // Guards the click itself, since the button's interactable state is refreshed only while the
    // row is unfolded.
    if (!_canBuild)
        return;
    ReportClick("BuildButton_" + _entry.buildName);
    if (_onClick)
        _onClick(_entry);
}

void BuildBenchUnit::SetInteraction(bool interactable)
{
    if (toggleButton)
        toggleButton->SetInteractable(interactable);
    // Switching the list back on does not enable a row that cannot be built.
    if (buildButton)
        buildButton->SetInteractable(interactable && _canBuild);
}

std::string BuildBenchUnit::GetMaterialsText() const
{
    if (!_entry.config)
        return {};
    const std::vector<ItemRequirement> costs = FormulaCostExtensions::GetBuildCosts(_entry.config);
    if (costs.empty())
        return "无需材料";
    std::string text;
    for (const ItemRequirement& cost : costs) {
        const int owned = InventoryHelper::CountItem(cost.data);
        if (!text.empty())
            text += '\n';
        // Owning 3 of 5 writes "3/5" with the 3 in the shortage colour; 5 of 5 already counts as
        // enough, as the comparison is strict.
        text += fmt::format("{0}: <color=#{1}>{2}</color>/{3}", cost.data->DisplayName(),
                            (owned < cost.quantity ? notEnoughColor : enoughColor).ToHex(), owned, cost.quantity);
    }
    return text;
}

} // namespace ringpath::game

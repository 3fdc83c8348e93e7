/*
 * Lists the buildings that can still be built and carries out the purchase of one.
 * ShowBuildOptions filters the formula table into entries and gives them to the panel along with
 * OnRequestBuild; a click comes back there, is checked against the entry and the grid, and goes on
 * to TryBuild, which creates, charges, saves and closes. The hero and warehouse stored by
 * ShowBuildOptions are what the later steps work with, so it has to run before a click can be paid
 * for from the warehouse.
 */
#include "game/base/screens/build/BuildBenchCanvas.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/base/Build.h"
#include "game/base/BuildController.h"
#include "game/base/BuildingAutoSaveSystem.h"
#include "game/base/BuildingCard.h"
#include "game/base/CardGridController.h"
#include "game/base/screens/build/BuildBenchPanel.h"
#include "game/base/screens/build/BuildUpgradeCanvas.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/base/unlock/BuildUpgradeSystem.h"
#include "game/base/unlock/UnlockCondition.h"
#include "game/config/DataManager.h"
#include "game/config/LocalizationManager.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/Inventory.h"
#include "game/presentation/juice/JuicyEffects.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "game/story/letters/LetterSystem.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <algorithm>
#include <set>

namespace ringpath::game {

RINGPATH_REGISTER(BuildBenchCanvas)

namespace {

constexpr const char* MailboxName = "信箱";
constexpr const char* MailboxLetter = "letter_grandpa_worry";
constexpr float LetterMessageSeconds = 2;
constexpr float CardPopSeconds = 0.4f;

Inventory* BackpackOf(const Ref<Hero>& hero)
{
    return hero ? hero->backpack.get() : nullptr;
}

/// The costs are taken after the building-created save has started; this one holds the payment too. While that
/// save still runs, the change waits for the next.
void SaveAfterPayment()
{
    const Ref<BuildingAutoSaveSystem> autoSave = BuildingAutoSaveSystem::Instance();
    if (autoSave && autoSave->IsSaving())
        autoSave->MarkDirty();
    else if (autoSave)
        autoSave->SaveNow();
}

std::string ShortOfCost(std::string_view id, const BuildFormulaConfig* config)
{
    return fmt::format("资源不足，无法建造 {0}，需要：{1}。", id, FormulaCostExtensions::BuildCostDesc(config));
}

} // namespace

void BuildBenchCanvas::GetSingleton(Callback<void(Ref<BuildBenchCanvas>)> callback)
{
    BaseCanvas::GetSingleton<BuildBenchCanvas>(std::move(callback));
}

void BuildBenchCanvas::OpenFor(Ref<Hero> hero)
{
    GetSingleton(Callback<void(Ref<BuildBenchCanvas>)>::Unowned([hero](Ref<BuildBenchCanvas> screen) {
        screen->Open(CanvasType::FullPanel, false);
        screen->ShowBuildOptions(hero);
    }));
}

std::pair<std::string, int> BuildBenchCanvas::ParseBuildId(std::string_view id)
{
    std::string name;
    // Level 1 is the result if the parser leaves the value untouched.
    int level = 1;
    BuildUpgradeSystem::ParseBuildId(std::string(id), name, level);
    return {name, level};
}

void BuildBenchCanvas::ShowBuildOptions(Ref<Hero> hero)
{
    // Kept for the upgrade button's redraw and for the hero passed to TryBuild on a click.
    _currentHero = hero;
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    _warehouse = builds ? builds->GetWarehouseStorage() : nullptr;
    UpdateTitle();
    BuildUpgradeSystem::Init();

    const auto& table = DataManager::BuildFormulaConfigData();
    std::vector<const BuildFormulaConfig*> rows;
    for (const auto& [id, row] : table)
        rows.push_back(row.get());
    // Ordering by ID keeps the list's order independent of how the table iterates.
    std::ranges::stable_sort(rows, {}, &BuildFormulaConfig::ID);

    const BuildUnlockSystem* unlocks = BuildUnlockSystem::Instance();
    std::set<std::string, std::less<>> seen;
    std::vector<BuildBenchEntry> entries;
    bool anyLocked = false;
    for (const BuildFormulaConfig* row : rows) {
        const auto [name, level] = ParseBuildId(row->ID);
        // The level is tested first, so a level-2 row is skipped without claiming its name in the
        // set. The insert then fails for a repeated name, which keeps each building to one entry.
        if (level != 1 || !seen.insert(name).second)
            continue;
        // A level above 0 means the building already stands. Without a controller nothing is
        // filtered out here.
        if (builds && builds->GetBuildLevel(name) > 0)
            continue;
        // The entry carries the row stored under the bare name, not the row being looped over; a
        // name without such a row is not offered.
        const BuildFormulaConfig* first = DataManager::Find(table, name);
        if (!first)
            continue;
        // Without the unlock system, the row's own conditions decide.
        const bool unlocked = unlocks ? unlocks->IsBuildUnlocked(name) : UnlockConditionExtensions::AutoUnlocked(first);
        if (!unlocked) {
            // Locked buildings are not listed, only remembered, so that an empty list can tell
            // "all built" from "still locked".
            anyLocked = true;
            continue;
        }
        // Affordability is a snapshot taken as the list is drawn, which is why TryBuild tests the
        // cost again.
        entries.push_back(
            {first, true, FormulaCostExtensions::CanAfford(first, BackpackOf(hero), _warehouse.get()), name});
    }
    if (buildPanel)
        buildPanel->Show(entries, {this, &BuildBenchCanvas::OnRequestBuild});
    // The three conditions exclude each other, so one hint at most is on: two entries light the
    // first, none with a locked building the third.
    if (openHint)
        openHint->SetActive(!entries.empty());
    if (allBuiltHint)
        allBuiltHint->SetActive(entries.empty() && !anyLocked);
    if (lockedHint)
        lockedHint->SetActive(entries.empty() && anyLocked);
    UpdateUpgradeButton();
}

void BuildBenchCanvas::UpdateTitle()
{
    if (!titleText)
        return;
    titleText->SetText(BenchName);
    if (levelText) {
        const Ref<BuildController> builds = GameContent::Context().buildCtrl;
        // Level 1 is shown when there is no controller to ask.
        const int level = builds ? builds->GetBuildLevel(BenchName) : 1;
        // A missing text comes back as a marker in angle brackets, which is no text to show.
        std::string prefix = LocalizationManager::Get("build_level", "UI");
        if (prefix.starts_with('<'))
            prefix.clear();
        levelText->SetText(prefix + std::to_string(level));
    }
}

void BuildBenchCanvas::UpdateUpgradeButton()
{
    // The callback redraws the whole screen for the stored hero, so title, list and this button
    // are refreshed together.
    BuildUpgradeCanvas::UpdateUpgradeButton(upgradeButton, BenchName, _currentHero,
                                            {this, [this] { ShowBuildOptions(_currentHero); }});
}

void BuildBenchCanvas::OnRequestBuild(BuildBenchEntry entry)
{
    if (!entry.config) {
        Log::Warning("缺少建造配置，无法开始建造。");
        return;
    }
    if (!entry.unlocked) {
        Log::Warning("建造 {} 还未解锁。", entry.config->ID);
        return;
    }
    if (!entry.canAfford) {
        Log::Warning("{}", ShortOfCost(entry.config->ID, entry.config));
        return;
    }
    const Ref<CardGridController> grid = CardGridController::Instance();
    // Checked before anything is created, so a full grid is reported with its own reason. With no
    // grid controller the check is passed over.
    if (grid && grid->FindEmptyGlobalSlotIndex() == -1) {
        Log::Warning("没有空槽位，无法建造新建筑。");
        return;
    }
    TryBuild(entry.config, _currentHero);
}

// Creates first and pays second: a failed creation costs nothing, and a failed payment takes the
// new building away again. It repeats the unlock and cost checks because it can be called without
// going through an entry. True is returned only once the cost has been taken.
bool BuildBenchCanvas::TryBuild(const BuildFormulaConfig* config, Ref<Hero> hero)
{
    if (!config || !hero) {
        Log::Warning("建造参数不足，无法建造。");
        return false;
    }
    const BuildUnlockSystem* unlocks = BuildUnlockSystem::Instance();
    if (unlocks && !unlocks->IsBuildUnlocked(config->ID)) {
        Log::Warning("建造 {} 还未解锁。", config->ID);
        return false;
    }
    if (!FormulaCostExtensions::CanAfford(config, BackpackOf(hero), _warehouse.get())) {
        Log::Warning("{}", ShortOfCost(config->ID, config));
        return false;
    }
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    if (!builds) {
        Log::Warning("未找到 BuildController，无法建造。");
        return false;
    }
    const auto [name, level] = ParseBuildId(config->ID);
    const Ref<Build> build = builds->CreateBuild(name, -1, level);
    if (!build) {
        Log::Warning("无法创建建筑 {}。", name);
        return false;
    }
    if (!FormulaCostExtensions::TryConsumeCost(config, BackpackOf(hero), _warehouse.get())) {
        builds->RemoveBuild(build);
        // The save started by the creation may already hold the building, so another is requested
        // after its removal.
        SaveAfterPayment();
        Log::Warning("{}", ShortOfCost(name, config));
        return false;
    }
    Log::Info("成功建造 {}，消耗 {}。", name, FormulaCostExtensions::BuildCostDesc(config));
    if (name == MailboxName) {
        if (LetterSystem* letters = LetterSystem::Instance())
            letters->ReceiveLetter(MailboxLetter);
        PopMsgPanel::ShowMsg("收到一封新信件！", LetterMessageSeconds);
    }
    SaveAfterPayment();
    const Ref<CardGridController> grid = CardGridController::Instance();
    // A card without a slot has no page to turn to, so both the page turn and the animation are
    // skipped.
    if (const Ref<BuildingCard> card = grid ? grid->GetCard(build) : nullptr; card && card->globalSlotIndex >= 0) {
        const int page = grid->GetPageAndLocalIndex(card->globalSlotIndex).first;
        // The tenth building's lesson has the player turn to the new page himself.
        const TutorialSystem* tutorial = TutorialSystem::Instance();
        const bool lessonTurns = tutorial && tutorial->CurrentTutorialId() == TutorialSystem::Buildings;
        // The page turns before the pop starts, so the animation plays where the player can see
        // it.
        if (page != grid->CurrentPage() && !lessonTurns)
            grid->SetPage(page);
        JuicyEffects::CardCreate(card->GetNode(), CardPopSeconds);
    }
    // Reached only on success; every failure above leaves the screen open for another choice.
    Close(false);
    return true;
}

} // namespace ringpath::game

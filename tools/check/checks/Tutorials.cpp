#include "check/Check.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "framework/csv/CSVTools.h"
#include "game/config/PrefabManager.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <array>

namespace ringpath::check {

namespace {

using namespace game;

constexpr std::array stepTypes{"Dialogue", "HighlightBuilding", "HighlightUI", "HighlightArea"};

/// The tutorials that the game starts by their ids; the table must have each.
constexpr std::array namedTutorials{
    TutorialSystem::OldWolf,         TutorialSystem::FirstAdventure,    TutorialSystem::ExploreMap,
    TutorialSystem::MapResources,    TutorialSystem::SubMapFirst,       TutorialSystem::SubMapSecond,
    TutorialSystem::Battle,          TutorialSystem::FirstEvac,         TutorialSystem::FirstBuild,
    TutorialSystem::QuestIntro,      TutorialSystem::Buildings,         TutorialSystem::LevelUp,
    TutorialSystem::Workbench,       TutorialSystem::WorkbenchBackpack, TutorialSystem::Campfire,
    TutorialSystem::CampfireQuickbar};

std::string Place(int row)
{
    return fmt::format("{}:{}", TutorialSystem::TableResource, row + 1);
}

/// What the parsed steps no longer show: the type and size cells as written.
void CheckCells(const framework::CsvGrid& grid)
{
    for (int row = 1; row < grid.Rows(); ++row) {
        if (Text::Trim(grid.CellOrEmpty(0, row)).empty())
            continue;
        const std::string type = Text::Trim(grid.CellOrEmpty(4, row));
        if (!std::ranges::count(stepTypes, type))
            Log::Error("{}: unknown step type \"{}\" (a step of any other type plays a dialogue)", Place(row), type);
        const std::string width = Text::Trim(grid.CellOrEmpty(9, row));
        const std::string height = Text::Trim(grid.CellOrEmpty(10, row));
        if ((!width.empty() || !height.empty()) && (!ParseFloat(width) || !ParseFloat(height)))
            Log::Error("{}: the hole's size \"{}\" by \"{}\" is not two numbers", Place(row), width, height);
    }
}

/// The target that a step waits for, empty for a dialogue.
const std::string& TargetOf(const TutorialStep& step)
{
    static const std::string none;
    switch (step.type) {
    case TutorialStepType::HighlightBuilding: return step.targetBuildName;
    case TutorialStepType::HighlightUI:
    case TutorialStepType::HighlightArea: return step.targetUIName;
    default: return none;
    }
}

void CheckSteps(const TutorialConfig& tutorial, const OrderedMap<std::string, TutorialConfig>& tutorials,
                const OrderedMap<std::string, std::shared_ptr<const DialogueRuntime>>& dialogues)
{
    const std::string& id = tutorial.tutorialId;
    if (tutorial.steps.empty())
        Log::Error("{} {}: it has no steps", TutorialSystem::TableResource, id);
    if (!tutorial.nextTutorialId.empty() && !tutorials.contains(tutorial.nextTutorialId))
        Log::Error("{} {}: its next tutorial \"{}\" is not in the table", TutorialSystem::TableResource, id,
                   tutorial.nextTutorialId);
    const PrefabManager::Templates& buildings = PrefabManager::builds();
    for (std::size_t index = 0; index < tutorial.steps.size(); ++index) {
        const TutorialStep& step = tutorial.steps[index];
        const std::string place = fmt::format("{} {} step {}", TutorialSystem::TableResource, id, index);
        const std::string& target = TargetOf(step);
        if (step.type == TutorialStepType::Dialogue && !dialogues.contains(step.dialogueId))
            Log::Error("{}: no dialogue \"{}\" in {}", place, step.dialogueId, DialogueSystem::ConfigPath);
        if (step.type == TutorialStepType::HighlightBuilding && !buildings.contains(target))
            Log::Error("{}: no building \"{}\"", place, target);
        // An empty name is never reported by a screen, so such a step would wait for ever.
        if (step.type == TutorialStepType::HighlightUI && target.empty())
            Log::Error("{}: a control step needs a target", place);
        if (index == 0)
            continue;
        // The click that ends a step is reported again by the control it reaches; a next step whose target contains
        // that name, or is contained in it, would end unseen.
        const std::string& before = TargetOf(tutorial.steps[index - 1]);
        if (!before.empty() && !target.empty() && (Text::Contains(before, target) || Text::Contains(target, before)))
            Log::Error("{}: its target \"{}\" and the step before's \"{}\" contain one another", place, target, before);
    }
}

} // namespace

/// The tutorial table has every tutorial that the game starts by name; each step's type is spelt right, its dialogue
/// and building exist, and no two steps in a row wait for targets that contain one another.
RINGPATH_CHECK(EveryTutorialStepResolves)
{
    const std::optional<std::string> text = Resources::LoadText(TutorialSystem::TableResource);
    if (!text) {
        Log::Error("{}: the tutorial table is missing", TutorialSystem::TableResource);
        return;
    }
    const std::optional<std::string> dialogueText = Resources::LoadText(DialogueSystem::ConfigPath);
    const auto dialogues = dialogueText ? DialogueSystem::ParseTable(*dialogueText)
                                        : OrderedMap<std::string, std::shared_ptr<const DialogueRuntime>>{};
    PrefabManager::LoadPrefabs();
    CheckCells(framework::CSVTools::SplitCsvGrid(*text));
    const OrderedMap<std::string, TutorialConfig> tutorials = TutorialSystem::ParseTable(*text);
    for (const std::string_view id : namedTutorials)
        if (!tutorials.contains(std::string(id)))
            Log::Error("{}: the tutorial \"{}\" is missing", TutorialSystem::TableResource, id);
    for (const auto& [id, tutorial] : tutorials)
        CheckSteps(tutorial, tutorials, dialogues);
}

} // namespace ringpath::check

/*
 * Walks the dialogue table and logs an error for references that lead nowhere and for words or
 * portraits that cannot be shown. The table is read in two forms: the parsed one answers whether a
 * dialogue id exists, and the raw grid supplies the cells that are judged row by row. Quest ids
 * are gathered once up front, while items and maps are looked up as a row's action names them. An
 * error does not end the run, except that a missing table leaves nothing to check; a row is left
 * early when its id or action is empty or its action is unknown.
 */
#include "check/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Parse.h"
#include "engine/core/Regex.h"
#include "engine/core/Text.h"
#include "framework/csv/CSVTools.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/MapUnlockSystem.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/screens/tv/TVCanvas.h"

#include <set>

namespace ringpath::check {

namespace {

using namespace game;

// The dialogues that the code plays by their ids.
constexpr std::array hardWiredDialogues{TVCanvas::IntroDialogueId, TVCanvas::EndingDialogueId,
                                        std::string_view("veteran_skip_tutorial")};

// Gathers the trimmed, non-empty ids of the quest table; a repeated id is kept once. When the
// table cannot be loaded the set stays empty, so each row that starts or completes a quest is then
// reported.
std::set<std::string, std::less<>> QuestIds()
{
    std::set<std::string, std::less<>> ids;
    if (const std::optional<std::string> text = Resources::LoadText(QuestSystem::QuestTable)) {
        const framework::CsvGrid grid = framework::CSVTools::SplitCsvGrid(*text);
        const int column = grid.FindColumn("questId");
        // Row 0 holds the headers.
        for (int row = 1; row < grid.Rows(); ++row)
            if (std::string id = Text::Trim(grid.CellOrEmpty(column, row)); !id.empty())
                ids.insert(std::move(id));
    }
    return ids;
}

bool IsKnownMap(std::string_view map)
{
    // Either source is enough: the list in MapUnlockSystem or a config resource of that name.
    return std::ranges::count(MapUnlockSystem::KnownMaps, map) > 0 ||
           Resources::Exists("ScriptableObjects/MapConfig/" + std::string(map));
}

} // namespace

/// Every dialogue that the code plays is written; every line's portrait is drawn; typed texts carry no markup; a
/// choice leads only to a dialogue that exists; and an action is of a known type and names an item, a quest or a map
/// that exists, a gift at least one of its item.
RINGPATH_CHECK(EveryDialogueCanBePlayed)
{
    const std::string place(DialogueSystem::ConfigPath);
    const std::optional<std::string> text = Resources::LoadText(DialogueSystem::ConfigPath);
    if (!text) {
        Log::Error("{}: there is no such table", place);
        return;
    }
    // The GiveItem case below asks PrefabManager for item data.
    PrefabManager::LoadPrefabs();
    const auto dialogues = DialogueSystem::ParseTable(*text);
    for (const std::string_view id : hardWiredDialogues)
        if (!dialogues.contains(id))
            Log::Error("{}: it has no dialogue {}", place, id);

    const auto quests = QuestIds();
    // Matches a "<", anything but ">", then a ">". So "<b>" is found, while a lone "<" is not.
    static const Regex markup("<[^>]*>");
    // The cells as written, since reading the table drops what it cannot read.
    const framework::CsvGrid grid = framework::CSVTools::SplitCsvGrid(*text);
    // Columns are found by their header, so their order in the table does not matter.
    const auto cell = [&](std::string_view header, int row) { return grid.CellOrEmpty(grid.FindColumn(header), row); };
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::string id = cell("dialogueId", row);
        if (id.empty())
            continue;
        // The grid counts rows from 0 and the report from 1, so the first row of data, row 1, is
        // shown as 2.
        const std::string owner = fmt::format("{}:{} {}", place, row + 1, id);
        const std::string portrait = cell("portrait", row);
        if (!portrait.empty() && !Resources::Exists("UI/Portraits/" + portrait))
            Log::Error("{}: there is no portrait UI/Portraits/{}", owner, portrait);
        // A row with neither speaker nor portrait passes, so lines that nobody speaks are allowed.
        if (portrait.empty() && !cell("speaker", row).empty())
            Log::Error("{}: its speaker {} has no portrait", owner, cell("speaker", row));
        if (markup.IsMatch(cell("text", row) + cell("choiceText", row)))
            Log::Error("{}: its words hold markup, which the typewriter would show", owner);
        // One cell can hold several targets, parted by "|"; an empty part, as in "a||b", is passed
        // over.
        for (const std::string& next : Text::Split(cell("choiceNext", row), "|"))
            if (!next.empty() && !dialogues.contains(next))
                Log::Error("{}: a choice leads to {}, which is no dialogue", owner, next);

        const std::string typeCell = cell("actionType", row);
        if (typeCell.empty())
            continue;
        const std::optional<DialogueActionType> type = ParseEnum<DialogueActionType>(typeCell);
        const std::string param = cell("actionParam", row);
        // The second test turns away a value that has no name of its own: if 99 parsed and its
        // name came back as "99", it would be no action.
        if (!type || EnumName(*type) == std::to_string(static_cast<int>(*type))) {
            Log::Error("{}: {} is no action", owner, typeCell);
            continue;
        }
        switch (*type) {
        case DialogueActionType::GiveItem:
            // The amount is judged only when the item exists and the cell reads as a number: 0 is
            // reported, while a cell that ParseInt cannot read is left alone.
            if (!PrefabManager::GetItemData(param))
                Log::Error("{}: there is no item {}", owner, param);
            else if (const std::optional<int> amount = ParseInt(cell("actionAmount", row)); amount && *amount < 1)
                Log::Error("{}: it gives {} of {}, which is nothing", owner, *amount, param);
            break;
        case DialogueActionType::StartQuest:
        case DialogueActionType::CompleteQuest:
            if (!quests.contains(param))
                Log::Error("{}: there is no quest {}", owner, param);
            break;
        case DialogueActionType::UnlockMap:
            if (!IsKnownMap(param))
                Log::Error("{}: there is no map {}", owner, param);
            break;
        case DialogueActionType::SetFlag:
            // Flags have no list here to be compared with, so the name only has to be there.
            if (param.empty())
                Log::Error("{}: it sets a flag without a name", owner);
            break;
        }
    }
}

} // namespace ringpath::check

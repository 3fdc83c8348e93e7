#include "check/Check.h"
#include "engine/core/Regex.h"
#include "engine/core/Text.h"
#include "framework/csv/CSVTools.h"
#include "game/config/PrefabManager.h"
#include "game/story/letters/LetterSystem.h"

namespace ringpath::check {

namespace {

using namespace game;

// The letters that the code delivers by their ids, whatever the enemies are.
constexpr std::array hardWiredLetters{LetterSystem::FirstLetter, std::string_view("letter_grandpa_worry"),
                                      LetterSystem::LastLetter};

} // namespace

/// Every letter that the code asks for is written; every other letter belongs to an enemy that a battle can be fought
/// against; every letter has a title, a sender and words without markup, and carries only known items, each written
/// as a name, a colon and a positive amount.
RINGPATH_CHECK(EveryLetterCanArrive)
{
    const std::string place(LetterSystem::ConfigPath);
    const std::optional<std::string> text = Resources::LoadText(LetterSystem::ConfigPath);
    if (!text) {
        Log::Error("{}: there is no such table", place);
        return;
    }
    PrefabManager::LoadPrefabs();
    const OrderedMap<std::string, LetterConfig> letters = LetterSystem::ParseConfig(*text);
    for (const std::string_view id : hardWiredLetters)
        if (!letters.contains(id))
            Log::Error("{}: it has no letter {}", place, id);
    static const Regex markup("<[^>]*>");
    for (const auto& [id, letter] : letters) {
        const std::string owner = place + " " + id;
        if (std::ranges::count(hardWiredLetters, id) == 0) {
            if (!id.starts_with(LetterSystem::EnemyLetterPrefix))
                Log::Error("{}: its id must begin with {}", owner, LetterSystem::EnemyLetterPrefix);
            else if (const std::string enemy = id.substr(LetterSystem::EnemyLetterPrefix.size());
                     !PrefabManager::bodyPrefabs().contains(enemy))
                Log::Error("{}: no enemy is called {}, so it never arrives", owner, enemy);
        }
        if (letter.title.empty() || letter.sender.empty() || letter.content.empty())
            Log::Error("{}: it needs a title, a sender and words", owner);
        if (markup.IsMatch(letter.title + letter.content))
            Log::Error("{}: its words hold markup, which the typewriter would show", owner);
    }
    // The rewards from the cells as written, since reading the table drops what it cannot read.
    const framework::CsvGrid grid = framework::CSVTools::SplitCsvGrid(*text);
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::string owner = fmt::format("{}:{} {}", place, row + 1, Text::Trim(grid.CellOrEmpty(0, row)));
        std::vector<std::string> rejected;
        for (const LetterReward& reward : LetterSystem::ParseRewards(grid.CellOrEmpty(4, row), &rejected)) {
            if (!PrefabManager::GetItemData(reward.itemId))
                Log::Error("{}: there is no item {}", owner, reward.itemId);
            if (reward.amount <= 0)
                Log::Error("{}: it gives {} of {}", owner, reward.amount, reward.itemId);
        }
        for (const std::string& entry : rejected)
            Log::Error("{}: \"{}\" is not an item, a colon and an amount", owner, entry);
    }
}

} // namespace ringpath::check

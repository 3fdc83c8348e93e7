#pragma once

#include "drive/DrivenGame.h"
#include "drive/Hand.h"

#include <optional>
#include <string>
#include <vector>

namespace ringpath::bot {

/// One claimed quest, as the run's table shows it.
struct QuestMark {
    std::string questId;
    double gameSeconds = 0;
    int level = 1;
    int expeditions = 0;
    int defeats = 0;
};

/// Plays a new game toward the last main quest on the real engine without a window. It acts only through what the
/// screens offer a player: the first launch by pointer, and afterwards the operations that the screens' controls call,
/// under the same rules (a quest is claimed only in the base, as its claim button allows).
class Bot {
public:
    static constexpr std::string_view LastQuest = "main_29_defeat_final_boss";

    Bot(EngineOptions options, int seed);

    /// Plays for at most `gameMinutes` of game time; true when the last quest was claimed and no error was logged.
    bool Play(double gameMinutes);
    const std::vector<QuestMark>& Marks() const { return marks; }
    const std::vector<std::string>& Errors() const { return errors; }
    /// The table of claimed quests, a line each.
    std::string Table() const;

private:
    /// Steps until a visible target matches the word, for at most `seconds` of game time.
    bool WaitFor(const std::string& word, double seconds);
    bool TapOn(const std::string& word);
    bool FirstLaunch();
    /// Claims every completed quest, as the quest screen's claim button does; says whether any was claimed.
    bool ClaimCompleted();
    void Step(int frames);
    /// The driven game steps a sixtieth of a second a frame.
    double GameSeconds() const { return static_cast<double>(frames) / 60; }

    drive::DrivenGame game;
    drive::Hand hand;
    std::vector<QuestMark> marks;
    std::vector<std::string> errors;
    long long frames = 0;
    int expeditions = 0;
    int defeats = 0;
};

} // namespace ringpath::bot

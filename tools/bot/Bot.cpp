#include "bot/Bot.h"

#include "drive/Targets.h"
#include "engine/scene/Scenes.h"
#include "game/hero/HeroProgressSystem.h"
#include "game/story/quests/QuestSystem.h"

#include <fmt/format.h>

namespace ringpath::bot {

namespace {

EngineOptions Seeded(EngineOptions options, int seed)
{
    options.seed = seed;
    return options;
}

} // namespace

Bot::Bot(EngineOptions options, int seed) : game(Seeded(std::move(options), seed)), hand(game) {}

void Bot::Step(int count)
{
    game.Step(count);
    frames += count;
    for (std::string& error : game.TakeErrors())
        errors.push_back(std::move(error));
}

bool Bot::WaitFor(const std::string& word, double seconds)
{
    const double until = GameSeconds() + seconds;
    while (game.IsRunning() && GameSeconds() < until) {
        if (drive::Targets::Find(word))
            return true;
        Step(6);
    }
    return false;
}

bool Bot::TapOn(const std::string& word)
{
    const std::optional<drive::Target> target = drive::Targets::Find(word);
    if (!target)
        return false;
    hand.Tap(target->point);
    frames += 2;
    return true;
}

bool Bot::FirstLaunch()
{
    // The steps of a first launch: both agreements, a login, and the start into a new game.
    struct Move {
        const char* waitFor;
        std::vector<const char*> taps;
    };
    const std::vector<Move> moves{
        {"\"用户协议\"", {"Agree"}},
        {"\"隐私政策\"", {"Agree"}},
        {"\"登录\"", {"Toggle", "\"登录\""}},
        {"\"开始游戏\"", {"\"开始游戏\""}},
    };
    for (const Move& move : moves) {
        if (!WaitFor(move.waitFor, 60)) {
            errors.push_back(fmt::format("The first launch never showed {}.", move.waitFor));
            return false;
        }
        for (const char* tap : move.taps)
            if (!TapOn(tap)) {
                errors.push_back(fmt::format("The first launch offered no {}.", tap));
                return false;
            }
    }
    return WaitFor("\"狼的营地\"", 120);
}

bool Bot::ClaimCompleted()
{
    game::QuestSystem* quests = game::QuestSystem::Instance();
    // The claim button answers only in the base.
    if (!quests || Scenes::ActiveName() != "Building")
        return false;
    bool claimed = false;
    for (const game::QuestRuntime& quest : quests->GetActiveQuests()) {
        if (quests->GetState(quest.questId) != game::QuestState::Completed)
            continue;
        quests->ClaimRewards(quest.questId);
        if (quests->GetState(quest.questId) != game::QuestState::Claimed)
            continue;
        const game::HeroProgressSystem* hero = game::HeroProgressSystem::Instance();
        marks.push_back({quest.questId, GameSeconds(), hero ? hero->Level : 1, expeditions, defeats});
        claimed = true;
    }
    return claimed;
}

bool Bot::Play(double gameMinutes)
{
    game.Launch();
    Step(0);
    if (!FirstLaunch()) {
        errors.push_back("The first launch did not reach the base.");
        return false;
    }
    const double until = gameMinutes * 60;
    while (game.IsRunning() && GameSeconds() < until) {
        // A dialogue is read to its end, a line at a time, as a player taps on.
        if (TapOn("DialogueCanvas/root/Box/Continue")) {
            Step(30);
            continue;
        }
        ClaimCompleted();
        if (game::QuestSystem* quests = game::QuestSystem::Instance();
            quests && quests->GetState(std::string(LastQuest)) == game::QuestState::Claimed)
            return errors.empty();
        // TODO(#17): when nothing is left to claim, take the next objective in hand: craft, build, equip, set out
        // on an expedition and evacuate, through the operations that those screens call, counting expeditions and
        // defeats.
        Step(30);
    }
    errors.push_back(game.IsRunning()
                         ? fmt::format("{} was not claimed in {:.0f} s of game time.", LastQuest, GameSeconds())
                         : fmt::format("The game quit after {:.0f} s of game time.", GameSeconds()));
    return false;
}

std::string Bot::Table() const
{
    std::string table =
        fmt::format("{:<36} {:>10} {:>5} {:>11} {:>7}\n", "quest", "game time", "level", "expeditions", "defeats");
    for (const QuestMark& mark : marks) {
        const int seconds = static_cast<int>(mark.gameSeconds);
        table += fmt::format("{:<36} {:>4}:{:02}:{:02} {:>5} {:>11} {:>7}\n", mark.questId, seconds / 3600,
                             seconds / 60 % 60, seconds % 60, mark.level, mark.expeditions, mark.defeats);
    }
    return table;
}

} // namespace ringpath::bot

#pragma once

#include "drive/DrivenGame.h"
#include "drive/Hand.h"
#include "drive/Script.h"
#include "drive/Targets.h"
#include "engine/storage/FileFaults.h"

#include <optional>

namespace ringpath::drive {

/// Plays a script against the real game, a line at a time. A failed command, or an error in the log that the script
/// did not expect, ends the run with an `Error` that names the line.
class Driver {
public:
    /// A seed given here overrides the script's own. The game's log lines of the level `shown` and above go to the
    /// standard output.
    Driver(EngineOptions options, std::optional<int> seed, LogLevel shown = LogLevel::Off);
    ~Driver();

    void Run(const std::vector<ScriptLine>& lines);

private:
    struct Command;
    struct ExpectedError {
        std::string text;
        std::string place;
        bool isMet = false;
    };

    static const Command* Lookup(const std::string& name);
    void LaunchFirst(const std::string& place);
    void SetUp(const ScriptLine& line);
    void Do(const ScriptLine& line);
    /// Takes the errors logged during the line.
    void Judge(const std::string& place);
    [[noreturn]] static void Fail(const ScriptLine& line, const std::string& complaint);

    /// The target, which must be visible.
    Target Find(const ScriptLine& line, int argument) const;
    /// The target, which must also be what the pointer hits at its centre, and when `mustWork`, interactable.
    Target Reach(const ScriptLine& line, int argument, bool mustWork) const;
    /// Why a press at the target would not reach it; empty when it would.
    static std::string WhyUnreached(const Target& target, const std::string& word, bool mustWork);
    float Number(const ScriptLine& line, int argument) const;
    std::filesystem::path Folder(const ScriptLine& line, int argument) const;

    void Wait(const ScriptLine& line);
    void WaitFor(const ScriptLine& line);
    void WaitClearing(const ScriptLine& line);
    void Tap(const ScriptLine& line);
    void DoubleTap(const ScriptLine& line);
    void RightTap(const ScriptLine& line);
    void Press(const ScriptLine& line);
    void Move(const ScriptLine& line);
    void Release(const ScriptLine& line);
    void Drag(const ScriptLine& line);
    void Scroll(const ScriptLine& line);
    void Key(const ScriptLine& line);
    void Type(const ScriptLine& line);
    void Expect(const ScriptLine& line);
    void ExpectNot(const ScriptLine& line);
    void ExpectError(const ScriptLine& line);
    void Tree(const ScriptLine& line);
    void Shot(const ScriptLine& line);
    void Restart(const ScriptLine& line);
    void Monkey(const ScriptLine& line);

    EngineOptions options;
    std::optional<int> seedOverride;
    LogLevel shown;
    /// The disk as the set-up says, for the whole run.
    std::unique_ptr<FileFaults> disk;
    std::filesystem::path saves;
    std::unique_ptr<DrivenGame> game;
    std::unique_ptr<Hand> hand;
    std::vector<ExpectedError> expectedErrors;
    int monkeys = 0;
};

} // namespace ringpath::drive

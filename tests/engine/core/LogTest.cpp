/*
 * Checks what log listeners hear, how the log file rotates, and what happens when that file cannot
 * be opened. The log is shared by the whole program, so the fixture silences the terminal before
 * each test and clears the store after it. Listeners still hear lines of every level while the
 * terminal is off.
 */
#include "engine/core/Log.h"

#include "engine/core/Error.h"
#include "engine/core/Store.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace ringpath {
namespace {

struct LogTest : testing::Test {
    LogTest() { Log::SetTerminalLevel(LogLevel::Off); }
    ~LogTest() override { Store::Clear(); }

    ScratchFolder folder;
};

TEST_F(LogTest, ListenersHearEveryLevelWithTheTraceOfAnError)
{
    std::vector<std::pair<LogLevel, std::string>> heard;
    std::vector<bool> traced;
    // The lambda captures local vectors by reference, so it may be called only while this body
    // runs.
    Log::OnLine().Add(Callback<void(const LogLine&)>::Unowned([&](const LogLine& line) {
        heard.emplace_back(line.level, std::string(line.text));
        traced.push_back(!line.trace.empty());
        // Were this line passed to listeners too, it would show up in heard as a fifth entry.
        if (line.level == LogLevel::Error)
            Log::Info("told from inside a listener");
    }));

    Log::Info("狼 {}", 1);
    Log::Warning("{} {}", "two", 2.5f);
    Log::ErrorOnce("once");
    // The repeated text adds no second line, so heard holds "once" a single time.
    Log::ErrorOnce("once");
    try {
        throw Error("broken 🐺");
    } catch (...) {
        // current_exception gives the error only while it is being handled, so this call must stay
        // inside the catch block.
        Log::Exception("Body on Camp/鹿", std::current_exception());
    }
    EXPECT_THAT(heard, testing::ElementsAre(std::pair(LogLevel::Info, "狼 1"), std::pair(LogLevel::Warning, "two 2.5"),
                                            std::pair(LogLevel::Error, "once"),
                                            std::pair(LogLevel::Error, "Body on Camp/鹿: broken 🐺")))
        << "what a listener logs reaches no listener";
    EXPECT_THAT(traced, testing::ElementsAre(false, false, false, true));
}

TEST_F(LogTest, TheFileRotatesAndKeepsAFewOlderOnes)
{
    const auto file = folder.Path() / "ringpath.log";
    Log::OpenFile(file);
    const std::string line(1000, 'x');
    // This writes about 20 MB, while four files of at most 4 MiB hold less than 17 MB. The oldest
    // lines must therefore have been dropped, not just moved to another file.
    for (int i = 0; i < 20'000; ++i)
        Log::Info(line);
    Log::Warning("the last line");

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
        EXPECT_LE(entry.file_size(), 4u << 20) << names.back();
    }
    EXPECT_THAT(names,
                testing::UnorderedElementsAre("ringpath.log", "ringpath.1.log", "ringpath.2.log", "ringpath.3.log"));
    // The log is still open here, so the last line must have reached the file without waiting for
    // a close.
    std::ifstream newest(file);
    std::string last;
    for (std::string each; std::getline(newest, each);)
        last = each;
    EXPECT_THAT(last, testing::EndsWith("warning: the last line"));
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsAWarning)
{
    std::vector<LogLevel> levels;
    Log::OnLine().Add(
        Callback<void(const LogLine&)>::Unowned([&](const LogLine& line) { levels.push_back(line.level); }));
    // An ordinary file stands where the path needs a folder, so opening must fail. The listener is
    // attached beforehand, or it would miss the warning.
    folder.Write("taken", "");
    Log::OpenFile(folder.Path() / "taken" / "ringpath.log");
    Log::Info("still logged");
    EXPECT_THAT(levels, testing::ElementsAre(LogLevel::Warning, LogLevel::Info));
}

} // namespace
} // namespace ringpath

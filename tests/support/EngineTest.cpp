/*
 * Starts, steps and stops a real engine for each test and gathers what it logs. The constructor
 * sets the options, SetUp launches with them, and the test then adds files, posts input and steps
 * the frames by hand. Logged lines collect in two lists, one for errors alone, and an error still
 * in that list at TearDown fails the test.
 */
#include "support/EngineTest.h"

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/content/ContentIndex.h"

namespace ringpath {

EngineTest::EngineTest()
{
    std::filesystem::create_directory(scratch.Path() / "content");
    options.contentFolders = {RINGPATH_SOURCE_DIR "/content", scratch.Path() / "content"};
    options.dataFolder = scratch.Path() / "data";
    options.seed = 1;
    options.wallClockStart = 1'750'000'000;
}

void EngineTest::TearDown()
{
    // Quitting comes first, so that an error logged while the engine shuts down counts too.
    Quit();
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged that the test did not expect";
}

void EngineTest::Launch()
{
    // Tests without an engine may have left something behind.
    Store::Clear();
    Log::SetTerminalLevel(LogLevel::Off);
    Log::OnLine().Add(Callback<void(const LogLine&)>::Unowned([this](const LogLine& line) {
        lines.emplace_back(line.text);
        if (line.level == LogLevel::Error)
            errors.emplace_back(line.text);
    }));
    running = std::make_unique<Engine>(options);
}

void EngineTest::Relaunch()
{
    // Read while the old engine still runs, so that the next one starts a second after it.
    if (running)
        options.wallClockStart = WallClock::UnixSeconds() + 1;
    Quit();
    Launch();
}

void EngineTest::AddContent(const std::string& name, std::string_view text)
{
    scratch.Write("content/" + name, text);
    // A running engine gets a new index over both folders, to find the file just written.
    if (running)
        Store::Emplace<ContentIndex>(options.contentFolders);
}

Ref<Node> EngineTest::Spawn(std::string_view yaml, Ref<Node> parent)
{
    // The names run spawned1, spawned2 and so on, so that no call is given the template of an
    // earlier one.
    const std::string path = fmt::format("spawned{}", ++spawned);
    AddContent(path + ".yaml", yaml);
    const Ref<Node> original = Resources::Load<Node>(path);
    return original ? Instantiate(original, parent) : nullptr;
}

void EngineTest::Step(int frames, float seconds)
{
    for (int frame = 0; frame < frames; ++frame)
        running->Step(seconds);
}

void EngineTest::StepSeconds(float seconds)
{
    // Half a second makes 30 frames.
    Step(RoundToInt(seconds / frameSeconds));
}

void EngineTest::PressKey(Key key)
{
    Input::Post(raw::KeyChange{key, true});
    Step();
    Input::Post(raw::KeyChange{key, false});
    Step();
}

void EngineTest::Tap(Vector2 at)
{
    Input::Post(raw::PointerMove{at});
    Step();
    Input::Post(raw::ButtonChange{PointerButton::Primary, true});
    Step();
    Input::Post(raw::ButtonChange{PointerButton::Primary, false});
    Step();
}

void EngineTest::ExpectError(std::string_view part, std::source_location where)
{
    // The trace shows the caller's line in a failure. Taking the errors empties the list, so the
    // expected one does not fail TearDown.
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(std::string(part))));
}

int EngineTest::RunLength(int full)
{
    // A number set here also overrides the tenth below; text that is no number gives `full`.
    if (const char* length = std::getenv("RINGPATH_RUN_LENGTH"))
        return ParseInt(length).value_or(full);
#ifdef RINGPATH_SANITIZE
    return std::max(full / 10, 1);
#else
    return full;
#endif
}

bool EngineTest::WasLogged(std::string_view part) const
{
    return std::ranges::any_of(lines, [&](const std::string& line) { return Text::Contains(line, part); });
}

int EngineTest::CountLogged(std::string_view part) const
{
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return Text::Contains(line, part); }));
}

} // namespace ringpath

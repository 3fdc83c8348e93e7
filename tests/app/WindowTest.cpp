#include "app/WindowManager.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "engine/render/Picture.h"
#include "engine/storage/Files.h"
#include "support/Process.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <bit>
#include <fstream>
#include <thread>

namespace ringpath {
namespace {

using namespace std::chrono_literals;
using testing::MatchesRegex;

constexpr Color32 barColor{0x0B, 0x12, 0x14};

/// The colour of the game's title.
bool IsGold(Color32 pixel)
{
    return pixel.r > 200 && pixel.g > 140 && pixel.b < 140;
}

bool IsOnPath(const std::string& program)
{
    for (const std::string& folder : Text::Split(getenv("PATH") ? getenv("PATH") : "", ":"))
        if (access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

/// A display of its own, on a number that the server picks among those that no other is using, so that tests that
/// run side by side never share one.
class VirtualDisplay {
public:
    VirtualDisplay()
        : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1080x1920x24", "-nolisten", "tcp", "-noreset"})
    {
        // A first start on a busy machine compiles its keymap and reads its fonts: give it time, unless it gave up.
        for (int patience = 3000; patience > 0 && !number && server.IsRunning(); --patience) {
            std::this_thread::sleep_for(10ms);
            number = AnnouncedNumber(server.Output());
        }
    }

    std::string Name() const { return fmt::format(":{}", number.value_or(-1)); }
    bool IsUp() const { return number.has_value(); }

    /// The first shown window of the game, or of a sentence that it shows, that is none of these, within ten seconds;
    /// empty if none came. The game's name is in every title.
    std::string AwaitWindow(const std::vector<std::string>& except = {}) const
    {
        for (int patience = 100; patience > 0; --patience, std::this_thread::sleep_for(100ms))
            for (const unsigned long window : WindowManager::Shown(Name(), "Ringpath"))
                if (std::ranges::find(except, std::to_string(window)) == except.end())
                    return std::to_string(window);
        return "";
    }

    /// As a window manager's close button does.
    void Close(const std::string& window) const { WindowManager::AskToClose(Name(), ParseLong(window).value_or(0)); }

    /// A tool's output, run on this display.
    std::string Run(std::vector<std::string> command) const
    {
        command.insert(command.begin(), "DISPLAY=" + Name());
        return Text::Trim(Process::Run(command).output);
    }

private:
    /// The server writes its number on a line of its own once it takes connections.
    static std::optional<std::int64_t> AnnouncedNumber(const std::string& output)
    {
        std::vector<std::string> lines = Text::Split(output, "\n");
        // The last is not whole yet.
        if (!lines.empty())
            lines.pop_back();
        for (const std::string& line : lines)
            if (const std::optional<std::int64_t> number = ParseLong(Text::Trim(line)))
                return number;
        return std::nullopt;
    }

    std::optional<std::int64_t> number;
    Process server;
};

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xdotool", "xwd", "xlogo"})
            if (!IsOnPath(tool))
                GTEST_SKIP() << tool << " is absent; scripts/setup --dev installs it.";
        display = std::make_unique<VirtualDisplay>();
        ASSERT_TRUE(display->IsUp()) << "Xvfb did not start";
    }

    /// The game's command, which begins with these settings of the environment.
    std::vector<std::string> Game(std::vector<std::string> arguments = {},
                                  std::vector<std::string> environment = {}) const
    {
        if (environment.empty())
            environment.push_back("DISPLAY=" + display->Name());
        std::vector<std::string> command = environment;
        // D-Bus and the GL driver, which is unloaded before a leak report, keep memory to the end. The engine's own
        // leaks are found by the tests that run it within their process.
        command.insert(command.end(), {"LSAN_OPTIONS=detect_leaks=0", "XDG_STATE_HOME=" + scratch.Path().string(),
                                       Process::Built("ringpath"), "--data-dir", (scratch.Path() / "data").string()});
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    /// What the window shows, as xwd dumps it: a header of big-endian words, a colour map, then 32-bit pixels.
    Picture Look(const std::string& window) const
    {
        std::this_thread::sleep_for(500ms);
        const std::filesystem::path file = scratch.Path() / "look.xwd";
        display->Run({"timeout", "10", "xwd", "-silent", "-id", window, "-out", file.string()});
        const std::string bytes = Files::Read(file);
        const auto word = [&](std::size_t at, bool isBigEndian) {
            std::uint32_t value = 0;
            for (int i = 0; i < 4; ++i)
                value |= std::uint32_t(std::uint8_t(bytes.at(at + i))) << (isBigEndian ? 24 - 8 * i : 8 * i);
            return value;
        };
        const auto field = [&](int index) { return word(4 * index, true); };
        if (bytes.size() < 100 || field(11) != 32)
            return {};
        const Vector2Int size(field(4), field(5));
        const std::size_t start = field(0) + 12 * field(19);
        const auto channel = [](std::uint32_t pixel, std::uint32_t mask) {
            return std::uint8_t((pixel & mask) >> std::countr_zero(mask));
        };
        Picture picture(size);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                const std::uint32_t pixel = word(start + y * field(12) + 4 * x, field(7) == 1);
                picture.At(x, y) = {channel(pixel, field(14)), channel(pixel, field(15)), channel(pixel, field(16)),
                                    255};
            }
        return picture;
    }

    /// The processor time that it has taken, in clock ticks.
    static long Ticks(const std::string& processId)
    {
        std::ifstream stat("/proc/" + processId + "/stat");
        std::string word;
        long ticks = 0;
        for (int field = 1; field <= 15 && stat >> word; ++field)
            if (field >= 14)
                ticks += ParseLong(word).value_or(0);
        return ticks;
    }

    ScratchFolder scratch;
    std::unique_ptr<VirtualDisplay> display;
};

TEST_F(WindowTest, TheGameKeepsItsShapeThroughClicksAndResizesAndIdlesWhenHidden)
{
    Process game(Game());
    // The first of the windows so named is the one that the game draws in.
    const std::string window =
        Text::Split(display->Run({"timeout", "20", "xdotool", "search", "--sync", "--name", "Ringpath"}), "\n").front();
    ASSERT_FALSE(window.empty()) << game.Output();
    const std::string processId = display->Run({"xdotool", "getwindowpid", window});

    display->Run({"xdotool", "mousemove", "--window", window, "300", "500", "click", "1", "click", "3"});
    display->Run({"xdotool", "windowsize", window, "1000", "600"});
    const Picture landscape = Look(window);
    ASSERT_EQ(landscape.Size(), Vector2Int(1000, 600));
    // A portrait area 600 * 1080 / 1920 = 337.5 wide in the middle, with bars at the sides.
    int barWidth = 0;
    while (barWidth < landscape.Width() && landscape.At(barWidth, 20) == barColor)
        ++barWidth;
    EXPECT_NEAR(barWidth, (1000 - 337.5) / 2, 2);
    EXPECT_EQ(landscape.At(1000 - barWidth / 2, 300), barColor);
    // The title is drawn in gold inside it.
    EXPECT_TRUE(std::ranges::any_of(landscape.Pixels(), IsGold));

    display->Run({"xdotool", "windowsize", window, "1", "1"});
    std::this_thread::sleep_for(300ms);
    display->Run({"xdotool", "windowsize", window, "540", "960"});
    const Picture portrait = Look(window);
    ASSERT_EQ(portrait.Size(), Vector2Int(540, 960));
    EXPECT_NE(portrait.At(1, 480), barColor);
    EXPECT_TRUE(std::ranges::any_of(portrait.Pixels(), IsGold));
    ASSERT_TRUE(game.IsRunning()) << game.Output();

    display->Run({"xdotool", "windowunmap", window});
    std::this_thread::sleep_for(500ms);
    const long before = Ticks(processId);
    std::this_thread::sleep_for(1500ms);
    // A hidden window wakes a few times a second and draws nothing.
    EXPECT_LE(Ticks(processId) - before, sysconf(_SC_CLK_TCK) / 20);

    game.Signal(SIGTERM);
    const auto [status, output] = game.Wait();
    EXPECT_EQ(status, 0) << output;
}

TEST_F(WindowTest, WhatTheGameCannotStartWithoutIsOnePlainSentence)
{
    scratch.Write("fontless/fonts.conf",
                  fmt::format("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>{}</cachedir></fontconfig>\n",
                              (scratch.Path() / "fontless").string()));
    const std::string onDisplay = "DISPLAY=" + display->Name();
    struct Case {
        std::vector<std::string> environment;
        std::vector<std::string> arguments;
        const char* sentence;
    };
    const Case cases[] = {
        {{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"}, {}, "Ringpath needs a display.*"},
        {{onDisplay},
         {"--content-dir", (scratch.Path() / "nowhere").string()},
         "The content folder .* does not exist."},
        {{onDisplay, "FONTCONFIG_FILE=" + (scratch.Path() / "fontless/fonts.conf").string()},
         {},
         "Ringpath needs the font .*"},
    };
    for (const Case& each : cases) {
        Process game(Game(each.arguments, each.environment));
        // Where there is a display, the sentence is shown in a window too, which the player closes by Enter.
        if (each.environment.front() == onDisplay) {
            const std::string box = display->AwaitWindow();
            EXPECT_FALSE(box.empty()) << each.sentence;
            display->Run({"xdotool", "key", "--window", box, "Return"});
        }
        const auto [status, output] = game.Wait();
        EXPECT_EQ(status, 1) << output;
        EXPECT_THAT(output, MatchesRegex(std::string(each.sentence) + "\n")) << each.sentence;
    }
}

TEST_F(WindowTest, ASecondCopyIsToldAndTheFirstPlaysOnUntilItsWindowIsClosed)
{
    // From the root folder, as a desktop's menu may start it.
    Process first(Game({}, {"--chdir=/", "DISPLAY=" + display->Name()}));
    const std::string window = display->AwaitWindow();
    ASSERT_FALSE(window.empty()) << first.Output();

    Process second(Game());
    const std::string box = display->AwaitWindow({window});
    ASSERT_FALSE(box.empty()) << second.Output();
    EXPECT_TRUE(second.IsRunning()) << "the sentence stays until the player closes it";
    display->Run({"xdotool", "key", "--window", box, "Return"});
    const auto [status, output] = second.Wait();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, MatchesRegex("Ringpath is already running with the saves in .*data. Close that copy first.\n"));

    ASSERT_TRUE(first.IsRunning()) << first.Output();
    EXPECT_TRUE(std::ranges::any_of(Look(window).Pixels(), IsGold));
    display->Close(window);
    EXPECT_EQ(first.Wait().status, 0) << first.Output();
}

TEST_F(WindowTest, TheShownWindowsAreListedWhileOthersComeAndGo)
{
    // Many go between the listing of the tree and the questions about each window in it, as the hidden window of a
    // copy that fails to start does.
    Process churn({"DISPLAY=" + display->Name(), "sh", "-c",
                   "for i in $(seq 150); do timeout 0.4 xlogo & sleep 0.01; done; wait"});
    int listings = 0;
    for (; churn.IsRunning(); ++listings)
        EXPECT_THAT(WindowManager::Shown(display->Name(), "Ringpath"), testing::IsEmpty());
    EXPECT_EQ(churn.Wait().status, 0);
    EXPECT_GT(listings, 0);
}

TEST_F(WindowTest, AWindowClosedAfterALoadThatItWasResizedThroughLeavesAWholeSave)
{
    // A player past the lessons who has accepted the agreements and logged in once, so that a launch opens the play
    // screen.
    const Path data = scratch.Path() / "data";
    std::filesystem::copy(RINGPATH_SOURCE_DIR "/tests/play/past-tutorial", data,
                          std::filesystem::copy_options::recursive);
    const std::string drive = Process::Built("ringpath-drive");
    const std::string firstLaunch = RINGPATH_SOURCE_DIR "/tests/play/first-launch.inc";
    ASSERT_EQ(Process::Run({drive, "--data-dir", data.string(), firstLaunch}).status, 0);

    // From a working folder with spaces in its name, which the game must not trip over.
    const Path folder = scratch.Path() / "a folder with spaces";
    std::filesystem::create_directories(folder);
    Process game(Game({"--log-level", "info"}, {"--chdir=" + folder.string(), "DISPLAY=" + display->Name()}));
    const std::string window = display->AwaitWindow();
    ASSERT_FALSE(window.empty()) << game.Output();
    display->Run({"xdotool", "windowsize", window, "540", "960"});
    std::this_thread::sleep_for(1s);
    // The play screen's start button, half of its place in the layout.
    display->Run({"xdotool", "mousemove", "--window", window, "270", "594", "click", "1"});
    for (const char* size : {"900 400", "200 200", "1080 1900", "540 960"}) {
        const std::vector<std::string> sides = Text::Split(size, " ");
        display->Run({"xdotool", "windowsize", window, sides[0], sides[1]});
        std::this_thread::sleep_for(100ms);
    }
    for (int patience = 100; patience > 0 && game.Output().find("已加载存档槽 1 快照") == std::string::npos; --patience)
        std::this_thread::sleep_for(100ms);
    ASSERT_THAT(game.Output(), testing::HasSubstr("已加载存档槽 1 快照")) << game.Output();
    display->Close(window);
    const auto [status, output] = game.Wait();
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, testing::Not(testing::ContainsRegex("(^|\n)(warning|error):"))) << output;

    // The next launch reaches the base on a snapshot that reads whole, and nothing was set aside as damaged.
    const auto next = Process::Run(
        {drive, "--data-dir", data.string(), "--log-level", "info", RINGPATH_SOURCE_DIR "/tests/soak/home.play"});
    EXPECT_EQ(next.status, 0) << next.output;
    EXPECT_THAT(next.output, testing::HasSubstr("已加载存档槽 1 快照")) << next.output;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".bad"), std::string::npos) << entry.path();
}

} // namespace
} // namespace ringpath

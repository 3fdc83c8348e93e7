#include "support/Process.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A page in the layout's units: a control at the left, one under a clear cover and one in a locked group at the
/// right, one switched off under a picture of its own, and some that cannot be seen.
constexpr std::string_view probeScene = R"(
children:
  - name: Canvas
    use: widgets/canvas
    children:
      - {name: Back, RectTransform: {anchor: fill, margin: [40, 60, 540, 60]}, Image: {}, Button: {}}
      - {name: Sign, RectTransform: {anchor: fill, margin: [40, 1700, 540, 60]}, Label: {text: 告示, pointerTarget: false}}
      - {name: Under, RectTransform: {anchor: fill, margin: [600, 100, 100, 1620]}, Image: {}, Button: {}}
      - {name: Cover, RectTransform: {anchor: fill, margin: [600, 100, 100, 1620]}, Image: {color: "#00000000"}}
      - name: Locked
        RectTransform: {anchor: fill, margin: [600, 400, 100, 1320]}
        Group: {interactable: false}
        Image: {}
        Button: {}
      - name: Off
        RectTransform: {anchor: fill, margin: [600, 700, 100, 1020]}
        Image: {}
        Button: {interactable: false}
        children: [{name: Face, RectTransform: {anchor: fill, margin: 20}, Image: {}}]
      - {name: Hidden, active: false, RectTransform: {anchor: fill, margin: 300}, Image: {}}
      - {name: Faded, RectTransform: {anchor: fill, margin: 300}, Group: {alpha: 0}, Image: {}}
)";

class DriveTest : public testing::Test {
protected:
    DriveTest()
    {
        content.Write("Scenes/Probe.yaml", probeScene);
        // The sprite named here does not exist, so starting this scene logs an error, which the
        // test of logged errors relies on.
        content.Write("Scenes/Broken.yaml", "children:\n  - {name: B, Image: {sprite: Sprites/nothing-here}}");
    }

    /// Runs the lines after the set-up of the probe scene, from standard input.
    /// `command` may begin with settings of the environment, and goes on with options.
    Process::Result Drive(std::string_view lines, std::vector<std::string> command = {}) const
    {
        // The program's name must stand after the environment settings and before its options, so
        // it goes in front of the first word that starts with a dash, or at the end when there is
        // none. {"--data-dir", "/x"} becomes ringpath-drive --data-dir /x -, and
        // {"XDG_DATA_HOME=/x"} becomes XDG_DATA_HOME=/x ringpath-drive -.
        const auto options = std::ranges::find_if(command, [](const std::string& word) { return word[0] == '-'; });
        command.insert(options, Process::Built("ringpath-drive"));
        command.emplace_back("-");
        // A line added before the script here shifts every "stdin:" number that the tests expect.
        return Process::Run(command, fmt::format("overlay {}\nscene Probe\n{}", content.Path().string(), lines));
    }

    // GoogleTest builds the fixture anew for each test, so files that one test adds do not reach
    // the next.
    ScratchFolder content;
};

TEST_F(DriveTest, TheTreeListsWhatCanBeSeenInTheLayoutFromTheTopLeft)
{
    const auto [status, output] = Drive("tree");
    EXPECT_EQ(status, 0) << output;
    // The margins are left, top, right and bottom on a page of 1080 by 1920: 1080 - 40 - 540 = 500
    // wide and 1920 - 60 - 60 = 1800 high. The line break in the expected text rules out a
    // trailing "disabled".
    EXPECT_THAT(output, HasSubstr("Canvas/Back  [40,60 500x1800]  control\n"));
    EXPECT_THAT(output, HasSubstr("Canvas/Sign  [40,1700 500x160]  \"告示\"\n"));
    // Locked's own Button is left switched on; its Group is what disables it, while Off is
    // disabled by its Button.
    EXPECT_THAT(output, HasSubstr("Canvas/Locked  [600,400 380x200]  control, disabled\n"));
    EXPECT_THAT(output, HasSubstr("Canvas/Off  [600,700 380x200]  control, disabled\n"));
    EXPECT_THAT(output, Not(HasSubstr("Hidden")));
    EXPECT_THAT(output, Not(HasSubstr("Faded")));
}

TEST_F(DriveTest, WhatAPlayerCouldDoPasses)
{
    content.Write("part.play", "expect Back\ntap Back");
    // Every script must pass as a whole. The label 告示 is no pointer target, but it lies over Back,
    // and 800,200 falls on the clear Cover, which spans 600 to 980 across and 100 to 300 down. The
    // point 1060,1900 lies outside every visible rectangle.
    const std::string scripts[] = {
        "include " + (content.Path() / "part.play").string(),
        "tap Back\ndouble-tap Canvas/Back\nright-tap \"告示\"\ntap 800,200\nexpect Cover\nexpect-not Hidden",
        "expect 100,100\nexpect-not 1060,1900",
        "press Back\nmove 700,700\nrelease\ndrag Back Locked\nscroll Back -2\nkey escape\ntype \"狼\"",
        "wait 0.5\nwait-for Back 0\nrestart\nexpect \"告示\"\nmonkey 40",
        "wait-clearing Back 0.5 \"告示\" Back",
    };
    for (const std::string& script : scripts) {
        const auto [status, output] = Drive(script);
        EXPECT_EQ(status, 0) << script << "\n" << output;
    }
}

TEST_F(DriveTest, AFailedCommandNamesItsLine)
{
    struct Case {
        const char* script;
        const char* report;
    };
    // The number in a report is that of the failing line, so a script that fails on its second
    // line gives 4. Points are centres: Under starts at 600,100 and measures 380 by 200, which
    // gives 790,200. Quoted text must match a whole label, so "告" does not find 告示. For the file
    // that cannot be included only the place is checked, not the wording.
    const Case cases[] = {
        {"tap Under", "stdin:3: Under is covered by Canvas/Cover at 790,200."},
        {"expect Back\ntap Locked", "stdin:4: Locked is disabled."},
        {"tap Off/Face", "stdin:3: Off/Face is disabled."},
        {"tap Hidden", "stdin:3: nothing visible answers to Hidden."},
        {"expect Faded", "stdin:3: nothing visible answers to Faded."},
        {"expect \"告\"", "stdin:3: nothing visible answers to \"告\"."},
        {"expect-not Back", "stdin:3: Back is visible at 290,960."},
        {"expect 1060,1900", "stdin:3: nothing catches the pointer at 1060,1900."},
        {"expect-not 100,100", "stdin:3: Canvas/Back catches the pointer at 100,100."},
        {"release", "stdin:3: nothing is pressed."},
        {"wait-for Hidden 0.5", "stdin:3: Hidden did not appear within 0.5 s."},
        {"wait-clearing Hidden 0.5 \"告示\" Under", "stdin:3: Hidden did not appear within 0.5 s."},
        {"wait-clearing Hidden 0.5 Faded Back", "stdin:3: Hidden did not appear within 0.5 s."},
        {"leap Back", "stdin:3: there is no command \"leap\"."},
        {"key Hyper", "stdin:3: there is no key \"Hyper\"."},
        {"wait soon", "stdin:3: soon is no number."},
        {"tap", "stdin:3: tap takes 1 to 1 arguments, and has 0."},
        {"type 狼", "stdin:3: type takes its text in double quotes."},
        {"expect \"告示", "stdin:3: a quote is not closed."},
        {"wait 1\nseed 2", "stdin:4: seed must come before the first command."},
        {"saves no-such-folder", "no-such-folder is no folder."},
        {"include no-such-file", "stdin:3: "},
        {"expect-error \"never\"\nwait 0.1", "stdin:3: no error \"never\" was logged."},
    };
    // Each script has a run of its own, because a failed command ends the run with status 1.
    for (const Case& each : cases) {
        const auto [status, output] = Drive(each.script);
        EXPECT_EQ(status, 1) << each.script;
        EXPECT_THAT(output, HasSubstr(each.report)) << each.script;
    }
}

TEST_F(DriveTest, AnErrorInTheLogFailsTheRunUnlessItIsExpected)
{
    const auto unexpected = Drive("scene Broken\nwait 0.1");
    EXPECT_EQ(unexpected.status, 1);
    EXPECT_THAT(unexpected.output, HasSubstr("stdin:4 (the launch): an error was logged: "));
    EXPECT_THAT(unexpected.output, HasSubstr("nothing-here"));

    const auto expected = Drive("scene Broken\nexpect-error \"nothing-here\"\nwait 0.1");
    EXPECT_EQ(expected.status, 0) << expected.output;

    // Set-up alone still starts the game.
    const auto setUpAlone = Drive("scene Broken");
    EXPECT_EQ(setUpAlone.status, 1);
    EXPECT_THAT(setUpAlone.output, HasSubstr("stdin:3 (the launch): an error was logged: "));
}

TEST_F(DriveTest, PreparedSavesAreCopiedAndNeverWritten)
{
    ScratchFolder saves;
    saves.Write("first/save.txt", "one");
    saves.Write("second/other.txt", "two");
    const ScratchFolder data;
    const ScratchFolder playersOwn;

    // The first folder is given before the launch and the second at a restart, so both ways of
    // handing over saves are covered.
    const std::string script = fmt::format("saves {}\nwait 0.1\nrestart {}\nwait 0.1",
                                           (saves.Path() / "first").string(), (saves.Path() / "second").string());
    const auto [status, output] = Drive(script, {"--data-dir", data.Path().string()});
    EXPECT_EQ(status, 0) << output;
    // The first file must still be there after the restart brought in the second.
    EXPECT_TRUE(exists(data.Path() / "save.txt"));
    EXPECT_TRUE(exists(data.Path() / "other.txt"));
    // One entry means that the run left no file of its own in the prepared folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves.Path() / "first"), {}), 1);

    // Without a data folder of its own it plays in a temporary one.
    const auto temporary = Drive("restart\nwait 0.1", {"XDG_DATA_HOME=" + playersOwn.Path().string()});
    EXPECT_EQ(temporary.status, 0) << temporary.output;
    // XDG_DATA_HOME points at this folder, so a game that used the player's usual data place would
    // leave something in it.
    EXPECT_TRUE(is_empty(playersOwn.Path()));
}

} // namespace
} // namespace ringpath

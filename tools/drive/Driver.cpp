/*
 * Plays a parsed script: set-up lines gather options until a line needs the game, which is then
 * launched with them. From there each line is looked up in one table, run, and followed by a look
 * at the errors logged meanwhile. Commands that point at something turn their word into a target
 * through Find or Reach and act on it through the one hand. A complaint travels up as an
 * exception, and Do adds the line's place where it is not yet named. At the end the game is quit,
 * and expected errors that never came fail the run.
 */
#include "drive/Driver.h"

#include "drive/Controls.h"
#include "drive/Monkey.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/HitTest.h"

#include <fmt/format.h>

#include <ranges>

namespace ringpath::drive {
namespace {

/// How long `wait-for` waits when the script does not say.
constexpr float defaultPatience = 10;

/// A command that failed; its message already names the line.
class Failure : public Error {
public:
    using Error::Error;
};

// SetUp needs a branch for each name here but "saves", which its last branch takes: a name added
// only here would set the saves folder.
bool IsSetUp(const std::string& command)
{
    static constexpr std::array<std::string_view, 5> setUp{"seed", "overlay", "scene", "saves", "disk"};
    return std::ranges::find(setUp, command) != setUp.end();
}

// Takes one character off each end, so the five characters "a b" with their quotes become the
// three between them; a bare word passes unchanged.
std::string Unquoted(const std::string& word)
{
    return Targets::IsQuoted(word) ? word.substr(1, word.size() - 2) : word;
}

std::string LayoutPoint(Vector2 screenPoint)
{
    const Vector2 corner = Targets::ToLayout(Rect{screenPoint.x, screenPoint.y, 0, 0}).Min();
    return fmt::format("{},{}", RoundToInt(corner.x), RoundToInt(corner.y));
}

} // namespace

// Both bounds are inclusive and leave out the command word, so a handler may read words[1] up to
// words[fewestArguments] unchecked.
struct Driver::Command {
    std::string_view name;
    int fewestArguments;
    int mostArguments;
    void (Driver::*run)(const ScriptLine&);
};

Driver::Driver(EngineOptions options, std::optional<int> seed, LogLevel shown)
    : options(std::move(options)), seedOverride(seed), shown(shown)
{
    // A run without any seed still has a fixed one, 1, which a seed line may replace.
    this->options.seed = seed.value_or(1);
}

// Members end in reverse order: the hand before the game it was made on, and the game before the
// disk faults, which so still hold while it quits.
Driver::~Driver() = default;

const Driver::Command* Driver::Lookup(const std::string& name)
{
    // The count must follow the rows, since a larger one would leave empty commands at the end.
    // The 4 to 20 arguments of wait-clearing are a target, a time and one to nine pairs.
    static constexpr std::array<Command, 20> commands{{
        {"wait", 1, 1, &Driver::Wait},
        {"wait-for", 1, 2, &Driver::WaitFor},
        {"wait-clearing", 4, 20, &Driver::WaitClearing},
        {"tap", 1, 1, &Driver::Tap},
        {"double-tap", 1, 1, &Driver::DoubleTap},
        {"right-tap", 1, 1, &Driver::RightTap},
        {"press", 1, 1, &Driver::Press},
        {"move", 1, 1, &Driver::Move},
        {"release", 0, 0, &Driver::Release},
        {"drag", 2, 2, &Driver::Drag},
        {"scroll", 2, 2, &Driver::Scroll},
        {"key", 1, 1, &Driver::Key},
        {"type", 1, 1, &Driver::Type},
        {"expect", 1, 1, &Driver::Expect},
        {"expect-not", 1, 1, &Driver::ExpectNot},
        {"expect-error", 1, 1, &Driver::ExpectError},
        {"tree", 0, 0, &Driver::Tree},
        {"shot", 1, 1, &Driver::Shot},
        {"restart", 0, 1, &Driver::Restart},
        {"monkey", 1, 1, &Driver::Monkey},
    }};
    const auto found = std::ranges::find(commands, name, &Command::name);
    return found == commands.end() ? nullptr : &*found;
}

// Judging after each line pins an error to the line that caused it, so an expect-error must stand
// before the line that provokes its error.
void Driver::Run(const std::vector<ScriptLine>& lines)
{
    for (const ScriptLine& line : lines) {
        if (!game) {
            if (IsSetUp(line.Command())) {
                SetUp(line);
                continue;
            }
            // So that an error of the launch itself can be expected.
            if (line.Command() == "expect-error") {
                Do(line);
                continue;
            }
            // The line that brings on the launch is not used up by it: it runs just below.
            LaunchFirst(line.place);
        }
        Do(line);
        Judge(line.place);
    }
    // A script of set-up lines alone still sees the game start.
    const std::string last = lines.empty() ? "the script" : lines.back().place;
    if (!game)
        LaunchFirst(last);
    const std::string end = last + " (the end)";
    // Quitting comes before the last judging, so that errors logged while the game closes count
    // too.
    game->Quit();
    Judge(end);
    for (const ExpectedError& expected : expectedErrors)
        if (!expected.isMet)
            throw Error(fmt::format("{}: no error \"{}\" was logged.", expected.place, expected.text));
}

// The options are copied into the game here, so later changes to them would not reach it. An
// exception from the engine's start is kept by the game as an error, and is thus judged here like
// a logged one.
void Driver::LaunchFirst(const std::string& place)
{
    game = std::make_unique<DrivenGame>(options, shown);
    hand = std::make_unique<Hand>(*game);
    game->Launch(saves);
    Judge(place + " (the launch)");
}

void Driver::SetUp(const ScriptLine& line)
{
    // Holds for all set-up commands, and makes words[1] below exist.
    if (line.ArgumentCount() != 1)
        Fail(line, fmt::format("{} takes one argument.", line.Command()));
    const std::string& argument = line.words[1];
    if (line.Command() == "seed") {
        if (!seedOverride)
            options.seed = RoundToInt(Number(line, 1));
    } else if (line.Command() == "overlay") {
        // Overlays add up in script order, whereas a repeated scene, disk or saves line replaces
        // the one before.
        options.contentFolders.push_back(Folder(line, 1));
    } else if (line.Command() == "scene") {
        options.firstScene = Unquoted(argument);
    } else if (line.Command() == "disk") {
        if (argument != "full" && argument != "read-only")
            Fail(line, "disk is full or read-only.");
        disk = std::make_unique<FileFaults>(
            FileFaults::Plan{.mode = argument == "full" ? FileFaults::Mode::DiskFull : FileFaults::Mode::ReadOnly});
    } else {
        // Used by the first launch alone; a restart names its own folder.
        saves = Folder(line, 1);
    }
}

void Driver::Do(const ScriptLine& line)
{
    const Command* command = Lookup(line.Command());
    if (!command) {
        // A set-up name gets this far only once the game has been made.
        Fail(line, IsSetUp(line.Command()) ? fmt::format("{} must come before the first command.", line.Command())
                                           : fmt::format("there is no command \"{}\".", line.Command()));
    }
    if (line.ArgumentCount() < command->fewestArguments || line.ArgumentCount() > command->mostArguments)
        Fail(line, fmt::format("{} takes {} to {} arguments, and has {}.", command->name, command->fewestArguments,
                               command->mostArguments, line.ArgumentCount()));
    // An expect-error may come here before there is a game, so the comparison with it must stand
    // ahead of the use of the game. A restart is let through because it can bring back a game that
    // has quit.
    if (command->run != &Driver::ExpectError && command->run != &Driver::Restart && !game->IsRunning())
        Fail(line, "the game has quit.");
    try {
        (this->*command->run)(line);
    } catch (const Failure&) {
        // Caught ahead of its base class, or the place would be put before the message twice.
        throw;
    } catch (const Error& error) {
        Fail(line, error.what());
    }
}

// Taking the errors empties the game's list, so each is judged once, and the first unexpected one
// ends the run.
void Driver::Judge(const std::string& place)
{
    for (const std::string& error : game->TakeErrors()) {
        const auto expected = std::ranges::find_if(
            expectedErrors, [&](const ExpectedError& each) { return Text::Contains(error, each.text); });
        if (expected == expectedErrors.end())
            throw Error(fmt::format("{}: an error was logged: {}", place, error));
        // Just the first match is marked, and it goes on covering later errors. With "missing"
        // expected before "icon missing", the error "icon missing" meets the first alone.
        expected->isMet = true;
    }
}

// Never returns, which lets callers use a value right after the test that failed here.
void Driver::Fail(const ScriptLine& line, const std::string& complaint)
{
    throw Failure(fmt::format("{}: {}", line.place, complaint));
}

Target Driver::Find(const ScriptLine& line, int argument) const
{
    const std::string& word = line.words[argument];
    const std::optional<Target> target = Targets::Find(word);
    if (!target)
        Fail(line, fmt::format("nothing visible answers to {}.", word));
    return *target;
}

Target Driver::Reach(const ScriptLine& line, int argument, bool mustWork) const
{
    const Target target = Find(line, argument);
    // A target without a node is just a point, so there is nothing to compare the hit with.
    if (!target.node)
        return target;
    if (const std::string why = WhyUnreached(target, line.words[argument], mustWork); !why.empty())
        Fail(line, why);
    return target;
}

// Compares the control that a press would work with the target's node. It gives the reason as text
// instead of failing, so that WaitClearing can ask and try again.
std::string Driver::WhyUnreached(const Target& target, const std::string& word, bool mustWork)
{
    const Ref<Graphic> hit = HitTest::Topmost(target.point);
    if (!hit)
        return fmt::format("{} does not catch the pointer at {}.", word, LayoutPoint(target.point));
    // Either may hold the other: a target text on a button is hit through the button above it in
    // the tree, and a target panel through a button within it.
    const Ref<Node> control = Controls::Of(*hit);
    // What lies behind a target that lets the pointer through, such as a text on a button, takes the press instead.
    const bool isRelated = control->IsSelfOrBelow(*target.node) || target.node->IsSelfOrBelow(*control);
    if (!isRelated && Targets::IsDrawnOver(*control, *target.node))
        return fmt::format("{} is covered by {} at {}.", word, control->Path(), LayoutPoint(target.point));
    // Judges the control that was hit, not the target itself; a hit that belongs to no control
    // passes.
    if (mustWork && Controls::IsControl(*control) && !Controls::IsInteractable(*control))
        return fmt::format("{} is disabled.", word);
    return {};
}

float Driver::Number(const ScriptLine& line, int argument) const
{
    const std::optional<float> number = ParseFloat(line.words[argument]);
    if (!number)
        Fail(line, fmt::format("{} is no number.", line.words[argument]));
    return *number;
}

// A relative path starts from the script line's folder, while an absolute one replaces it.
std::filesystem::path Driver::Folder(const ScriptLine& line, int argument) const
{
    const std::filesystem::path folder = line.folder / Unquoted(line.words[argument]);
    if (!is_directory(folder))
        Fail(line, fmt::format("{} is no folder.", folder.string()));
    return folder;
}

void Driver::Wait(const ScriptLine& line)
{
    // At 60 frames a second, 0.5 becomes 30 frames; a negative time becomes none.
    game->Step(std::max(RoundToInt(Number(line, 1) / DrivenGame::frameSeconds), 0));
}

void Driver::WaitFor(const ScriptLine& line)
{
    const float patience = line.ArgumentCount() == 2 ? Number(line, 2) : defaultPatience;
    const int frames = RoundToInt(patience / DrivenGame::frameSeconds);
    // Looks before it steps, so a target already there costs no frame. The default 10 s allow 600
    // steps, with a last look after the final one.
    for (int frame = 0; !Targets::Find(line.words[1]); ++frame) {
        if (frame >= frames || !game->IsRunning())
            Fail(line, fmt::format("{} did not appear within {} s.", line.words[1], patience));
        game->Step();
    }
}

void Driver::WaitClearing(const ScriptLine& line)
{
    // The target and the time are a pair in number too, so an even total means that the signs and
    // buttons pair up: six arguments give pairs at words 3 and 5.
    if (line.ArgumentCount() % 2 != 0)
        Fail(line, "wait-clearing takes its signs and buttons in pairs.");
    const float patience = Number(line, 2);
    const int frames = RoundToInt(patience / DrivenGame::frameSeconds);
    for (int frame = 0; !Targets::Find(line.words[1]); ++frame) {
        if (frame >= frames || !game->IsRunning())
            Fail(line, fmt::format("{} did not appear within {} s.", line.words[1], patience));
        // A screen that may or may not come on the way, such as a battle's loot, is closed each time it shows,
        // once its button can be pressed: of several, the first pair whose button can be.
        for (std::size_t sign = 3; sign + 1 < line.words.size(); sign += 2) {
            const std::string& word = line.words[sign + 1];
            if (!Targets::Find(line.words[sign]))
                continue;
            // Reach would end the run over a button that is still covered or disabled; here it is
            // passed over and tried again next frame.
            if (const std::optional<Target> button = Targets::Find(word);
                button && WhyUnreached(*button, word, true).empty()) {
                hand->Tap(button->point);
                // One tap a round, since it may change what the other pairs would find.
                break;
            }
        }
        game->Step();
    }
}

void Driver::Tap(const ScriptLine& line)
{
    hand->Tap(Reach(line, 1, true).point);
}

// The point is found once, so the second tap lands there even if the first moved or hid the
// target.
void Driver::DoubleTap(const ScriptLine& line)
{
    const Vector2 point = Reach(line, 1, true).point;
    hand->Tap(point);
    hand->Tap(point);
}

void Driver::RightTap(const ScriptLine& line)
{
    hand->Tap(Reach(line, 1, true).point, PointerButton::Secondary);
}

void Driver::Press(const ScriptLine& line)
{
    hand->Press(Reach(line, 1, true).point);
}

void Driver::Move(const ScriptLine& line)
{
    // Visible is enough: a move may go to something covered or disabled.
    hand->MoveTo(Find(line, 1).point);
}

void Driver::Release(const ScriptLine& line)
{
    if (!hand->IsHolding())
        Fail(line, "nothing is pressed.");
    hand->Release();
}

void Driver::Drag(const ScriptLine& line)
{
    hand->Press(Reach(line, 1, true).point);
    // Looked up after the press, so the goal may be something that shows only during a drag.
    hand->MoveTo(Find(line, 2).point);
    hand->Release();
}

void Driver::Scroll(const ScriptLine& line)
{
    // A disabled control may be scrolled over, but not a covered one.
    hand->Scroll(Reach(line, 1, false).point, Number(line, 2));
}

void Driver::Key(const ScriptLine& line)
{
    const std::optional<engine::Key> key = ParseKey(line.words[1]);
    if (!key)
        Fail(line, fmt::format("there is no key \"{}\".", line.words[1]));
    hand->Key(*key);
}

void Driver::Type(const ScriptLine& line)
{
    if (!Targets::IsQuoted(line.words[1]))
        Fail(line, "type takes its text in double quotes.");
    hand->Type(Unquoted(line.words[1]));
}

// For a named target being visible is enough, even if covered; a bare point needs a graphic that
// catches the pointer.
void Driver::Expect(const ScriptLine& line)
{
    const Target target = Find(line, 1);
    if (!target.node && !HitTest::Topmost(target.point))
        Fail(line, fmt::format("nothing catches the pointer at {}.", line.words[1]));
}

// A word that finds nothing passes at once.
void Driver::ExpectNot(const ScriptLine& line)
{
    const std::optional<Target> target = Targets::Find(line.words[1]);
    if (target && target->node)
        Fail(line, fmt::format("{} is visible at {}.", line.words[1], LayoutPoint(target->point)));
    if (target && !target->node)
        if (const Ref<Graphic> hit = HitTest::Topmost(target->point))
            Fail(line, fmt::format("{} catches the pointer at {}.", hit->GetNode()->Path(), line.words[1]));
}

void Driver::ExpectError(const ScriptLine& line)
{
    if (!Targets::IsQuoted(line.words[1]))
        Fail(line, "expect-error takes its text in double quotes.");
    // Stands until the end of the run; the place is kept for the message if it is never met.
    expectedErrors.push_back({.text = Unquoted(line.words[1]), .place = line.place});
}

void Driver::Tree(const ScriptLine& line)
{
    fmt::print("{}: tree\n", line.place);
    for (const std::string& each : Targets::Tree())
        fmt::print("  {}\n", each);
    std::fflush(stdout);
}

void Driver::Shot(const ScriptLine& line)
{
    const std::filesystem::path file = Unquoted(line.words[1]);
    // A bare file name has no parent, and so no folder to create. Unlike Folder, this path is not
    // taken from the script's folder.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Renderer::Capture().SavePng(file);
}

void Driver::Restart(const ScriptLine& line)
{
    hand->Forget();
    // Without an argument the data folder stays as the last launch left it, so the game finds its
    // own saves again.
    game->Launch(line.ArgumentCount() == 1 ? Folder(line, 1) : std::filesystem::path());
}

void Driver::Monkey(const ScriptLine& line)
{
    const int count = RoundToInt(Number(line, 1));
    // Each monkey of a script does other things.
    drive::Monkey monkey(*hand, options.seed.value_or(1) * 1000LL + ++monkeys);
    for (int action = 1; action <= count; ++action) {
        // An action may quit the game, so it is launched again before the next one; after the last
        // action it stays closed.
        if (!game->IsRunning()) {
            hand->Forget();
            game->Launch();
        }
        const std::string done = monkey.Act();
        Judge(fmt::format("{} (action {}: {})", line.place, action, done));
    }
}

} // namespace ringpath::drive

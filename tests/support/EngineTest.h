#pragma once

#include "engine/core/Log.h"
#include "engine/core/Vector.h"
#include "engine/input/Key.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace ringpath {

/// Runs the real engine without a window: on the real content with the test's own files laid over it, in a data folder
/// of its own, with a fixed step, seed and wall clock. A logged error that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameSeconds = 1.0f / 60;

    EngineTest();

    void SetUp() override { Launch(); }
    void TearDown() override;

    void Launch();
    /// As closing the window does.
    void Quit() { running.reset(); }
    void Relaunch();

    /// Lays a file over the content. It can be called at any time before the resource is first read.
    void AddContent(const std::string& name, std::string_view text);
    /// A copy of the template written here. It is none, with an error in the log, when the template is faulty.
    Ref<Node> Spawn(std::string_view yaml, Ref<Node> parent = nullptr);

    void Step(int frames = 1, float seconds = frameSeconds);
    /// Real time, to the nearest frame.
    void StepSeconds(float seconds);
    /// A key down in one frame and up in the next.
    void PressKey(Key key);
    /// The pointer moved to a point of the layout, then its primary button pressed and released, a frame each.
    void Tap(Vector2 at);

    /// The errors logged since the last call, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    /// Exactly one error was logged since the last were taken, and it contains this.
    void ExpectError(std::string_view part, std::source_location where = std::source_location::current());
    /// Whether a line of any level that contains this has been logged.
    bool WasLogged(std::string_view part) const;
    /// How many lines of any level contain this.
    int CountLogged(std::string_view part) const;
    /// Lets go of the lines logged so far, for a test that measures memory over a long run.
    void ForgetLogged() { lines = {}; }

    /// The length of a long run: `full`, or the variable RINGPATH_RUN_LENGTH when it is set, or a tenth of `full`
    /// under the sanitizers, which are slower and only need to see every path.
    static int RunLength(int full);

    /// As the next launch will use them.
    EngineOptions options;

private:
    ScratchFolder scratch;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
    int spawned = 0;
    std::unique_ptr<Engine> running;
};

} // namespace ringpath

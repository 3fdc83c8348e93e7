#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/startup/Launcher.h"
#include "game/story/tutorial/TutorialSystem.h"
#include "support/EngineTest.h"

#include <functional>

namespace ringpath::game {

/// Loads the real content as the launcher does at start-up, stepping the test's game until it is done.
inline void LaunchContent(const std::function<void()>& step)
{
    const Task loading = Node::Create("Launcher")->Add<Launcher>()->Load();
    for (int frame = 0; frame < 600 && !loading.IsDone(); ++frame)
        step();
    ASSERT_TRUE(loading.HasSucceeded());
}

/// The real content, loaded as at start-up, for a player past the lessons.
class LaunchedGame : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LaunchContent([this] { Step(); }));
        // The battle's lesson would hold the first fight still.
        TutorialSystem::Instance()->SkipAllTutorials();
    }
};

} // namespace ringpath::game

#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/startup/Launcher.h"
#include "game/story/tutorial/TutorialSystem.h"
#include "support/EngineTest.h"

namespace ringpath::game {

/// The real content, loaded as at start-up, for a player past the lessons.
class LaunchedGame : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const Task loading = Node::Create("Launcher")->Add<Launcher>()->Load();
        for (int frame = 0; frame < 600 && !loading.IsDone(); ++frame)
            Step();
        ASSERT_TRUE(loading.HasSucceeded());
        // The battle's lesson would hold the first fight still.
        TutorialSystem::Instance()->SkipAllTutorials();
    }
};

} // namespace ringpath::game

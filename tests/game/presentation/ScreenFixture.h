#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Group.h"
#include "support/EngineTest.h"
#include "support/fixtures/FixtureScreens.h"

namespace ringpath::game {

/// The real content with the play script's fixture screens laid over it, and a way to reach each screen's one copy.
class ScreenFixture : public EngineTest {
protected:
    ScreenFixture() { options.contentFolders.push_back(RINGPATH_SOURCE_DIR "/tests/play/screens"); }

    /// Loads it first if need be, in a frame of its own, and then opens it within this call.
    template <class T>
    Ref<T> Open(CanvasType type)
    {
        if (!BaseCanvas::Loaded<T>()) {
            BaseCanvas::GetSingleton<T>(nullptr);
            Step();
        }
        ScreenOpeners::Open<T>(type);
        return BaseCanvas::Loaded<T>();
    }

    /// Down in one frame, up in the next.
    void PressEscape()
    {
        Input::Post(raw::KeyChange{Key::Escape, true});
        Step();
        Input::Post(raw::KeyChange{Key::Escape, false});
        Step();
    }

    static float RootScale(const Ref<BaseCanvas>& screen) { return screen->Root()->LocalScale().x; }
    static bool TakesInput(const Ref<BaseCanvas>& screen) { return screen->GetGroup()->BlocksPointer(); }

    static Ref<CanvasManager> Manager() { return CanvasManager::Singleton(); }
};

} // namespace ringpath::game

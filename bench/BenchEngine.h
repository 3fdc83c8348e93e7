#pragma once

#include "engine/scene/Engine.h"
#include "support/ScratchFolder.h"

#include <benchmark/benchmark.h>

namespace ringpath {

/// An engine without a window, on the real content with "bench/content" laid over it.
class BenchEngine {
public:
    void Step() { engine.Step(1.0f / 60); }

private:
    EngineOptions Options() const
    {
        EngineOptions options{.contentFolders = {RINGPATH_SOURCE_DIR "/content"}, .dataFolder = data.Path(), .seed = 1};
        if (const char* overlay = RINGPATH_SOURCE_DIR "/bench/content"; std::filesystem::exists(overlay))
            options.contentFolders.emplace_back(overlay);
        return options;
    }

    ScratchFolder data;
    Engine engine{Options()};
};

/// A benchmark whose work did not happen has measured nothing.
inline void Check(benchmark::State& state, bool workHappened)
{
    if (!workHappened)
        state.SkipWithError("the work did not happen");
}

} // namespace ringpath

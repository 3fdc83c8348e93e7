#pragma once

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "support/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace ringpath {

/// The data folder that the campaign bot left after four hours of game time on seed 3: two maps open, thirteen
/// buildings, the hero at level 13 in the first chapter's gear.
inline const std::filesystem::path lateSave = RINGPATH_SOURCE_DIR "/bench/late-save";

/// The milliseconds of each measured frame, and their order statistics.
class FrameTimes {
public:
    void Add(std::chrono::steady_clock::duration frame);
    bool IsEmpty() const { return milliseconds.empty(); }
    std::size_t Count() const { return milliseconds.size(); }
    /// `share` of the frames took this long or less: 0.5 is the median.
    double Quantile(double share);
    /// As benchmark counters named `prefix` and median_ms, p999_ms and max_ms.
    void Report(benchmark::State& state, const std::string& prefix = {});

private:
    std::vector<double> milliseconds;
};

/// The whole game, as the player launches it, without a window on a copy of the late save: its own start-up hooks,
/// first scene, agreements accepted and account remembered. Each frame is built up to its draw list, as it is for a
/// window, and the frames run on the fixed step of a display at 60 Hz.
class LateGame {
public:
    LateGame();
    LateGame(const LateGame&) = delete;
    LateGame& operator=(const LateGame&) = delete;
    ~LateGame();

    /// Runs one frame and gives its wall time.
    std::chrono::steady_clock::duration Step();
    void Step(int frames);
    /// Steps until the condition holds, at most that many frames; says whether it held.
    bool StepUntil(const std::function<bool()>& condition, int frames = 600);

    /// The play screen has run its first frame.
    static bool ShowsPlayScreen();
    /// From the play screen, as its start button does, through the loading screen into the base.
    bool EnterBase();
    /// From the map, through the loading screen, as an evacuation does.
    bool ReturnToBase();
    /// Through the portal's path onto the first chapter's map, from its start.
    bool EnterMap();
    /// Every speed at its highest, as the speed buttons leave them held up.
    static void SetTopSpeed();
    /// What the player would tap on the map's screens so that the walk goes on: on past evacuation points, past
    /// sub-maps and the merchant, the loot left, a loss taken, and the walk unpaused.
    static void KeepWalking();
    static bool IsInBattle();

    /// The list of the last frame.
    const DrawList* LastList() const { return list; }
    std::filesystem::path DataFolder() const { return data.Path(); }

private:
    bool ArriveInBase();

    ScratchFolder data;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Object> window;
    const DrawList* list = nullptr;
};

} // namespace ringpath

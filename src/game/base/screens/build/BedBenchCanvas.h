#pragma once

#include "game/presentation/screens/BaseCanvas.h"

namespace ringpath::game {

/// The bed's screen, where the player saves by hand: its button writes a snapshot of the current slot.
class BedBenchCanvas : public BaseCanvas {
public:
    static void GetSingleton(Callback<void(Ref<BedBenchCanvas>)> callback);
    /// What the bed's tap does.
    static void OpenBed();

    /// The screen has nothing to fill.
    void Show() {}
    /// Starts the snapshot and does not wait for it.
    void Save();

private:
    RINGPATH_FIELDS(BedBenchCanvas, BaseCanvas, Save)
};

} // namespace ringpath::game

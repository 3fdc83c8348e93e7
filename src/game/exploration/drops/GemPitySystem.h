#pragma once

#include "game/exploration/drops/PityModule.h"

namespace ringpath::game {

struct GemPitySaveData {
    int totalBoxOpened = 0;
    int sinceLastGem = 0;
    bool pity40Triggered = false;
    bool pity100Triggered = false;
    RINGPATH_RECORD(GemPitySaveData, totalBoxOpened, sinceLastGem, pity40Triggered, pity100Triggered)
};

/// Counts the item boxes that the map generator plans and makes a gem certain when too many passed without one: once
/// at the 40th and once at the 100th box of a save, then after every 60 boxes without a gem. It lives for the whole
/// process. The save module "GemPity".
class GemPitySystem : public PityModule<GemPitySystem, GemPitySaveData> {
public:
    static constexpr std::string_view NodeName = "GemPitySystem";

    static constexpr int NEWBIE_PITY_1 = 40;
    static constexpr int NEWBIE_PITY_2 = 100;
    static constexpr int PERMANENT_PITY = 60;

    std::string ModuleID() const override { return "GemPity"; }

    int TotalBoxOpened() const;
    int SinceLastGem() const;
    /// Counts one box; true when a gem is due.
    bool RecordBoxOpen();
    bool CheckPity() const;
    /// Any gem, rolled or forced, uses up the newcomer pities whose count was reached.
    void RecordGemObtained();
    int GetRemainingToPity() const;

    /// While one lives, boxes are neither counted nor pay out a gem, and no gem resets the count: for plans whose boxes
    /// are thrown away before anyone sees them.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Ref<GemPitySystem> held;
    };
    bool IsHeld() const { return holds > 0; }

private:
    int holds = 0;

    RINGPATH_FIELDS(GemPitySystem, SaveModule)
};

} // namespace ringpath::game

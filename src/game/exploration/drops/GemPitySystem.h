#pragma once

#include "game/save/BaseSaveModule.h"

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
class GemPitySystem : public BaseSaveModule<GemPitySaveData> {
public:
    using SaveData = GemPitySaveData;

    static constexpr int NEWBIE_PITY_1 = 40;
    static constexpr int NEWBIE_PITY_2 = 100;
    static constexpr int PERMANENT_PITY = 60;

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// None while none lives.
    static GemPitySystem* Instance();

    std::string ModuleID() const override { return "GemPity"; }

    int TotalBoxOpened() const;
    int SinceLastGem() const;
    /// Counts one box; true when a gem is due.
    bool RecordBoxOpen();
    bool CheckPity() const;
    /// Any gem, rolled or forced, uses up the newcomer pities whose count was reached.
    void RecordGemObtained();
    int GetRemainingToPity() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    SaveData OnCaptureData() override;
    void OnApplyData(const SaveData& data) override;
    std::optional<SaveData> OnCreateData() override { return SaveData{}; }

private:
    std::optional<SaveData> data;

    RINGPATH_FIELDS(GemPitySystem, SaveModule)
};

} // namespace ringpath::game

#pragma once

#include "game/base/screens/bench/BenchCanvas.h"
#include "game/base/screens/bench/BenchPanel.h"
#include "game/base/screens/bench/BenchUnit.h"

namespace ringpath::game {

using CampfireFoodEntry = BenchEntry;

/// The campfire's recipe list, detail, fuel and queue.
class CampfirePanel : public BenchPanel {
    RINGPATH_FIELDS(CampfirePanel, BenchPanel)
};

/// One recipe row of the campfire.
class CampfireUnit : public BenchUnit {
    RINGPATH_FIELDS(CampfireUnit, BenchUnit)
};

/// The campfire's cooking screen. Its food filters and every click on it are reported to the tutorial, which also
/// keeps it open until its close step.
class CampfireCanvas : public BenchCanvas {
public:
    static const BenchSettings settings;

    Ref<CampfirePanel> campfirePanel;

    static void GetSingleton(Callback<void(Ref<CampfireCanvas>)> callback);
    /// Every campfire recipe, by ID; read once per process.
    static const std::vector<const CraftFormulaConfig*>& CampfireFormulas();

    const BenchSettings& Settings() const override { return settings; }
    void AfterOpen() override;
    Ref<BenchPanel> Panel() const override { return campfirePanel; }

protected:
    std::vector<const CraftFormulaConfig*> Recipes() const override { return CampfireFormulas(); }
    bool KeepsOpen() const override;
    void AfterClose() override;

private:
    RINGPATH_FIELDS(CampfireCanvas, BenchCanvas, campfirePanel)
};

} // namespace ringpath::game

#pragma once

#include "game/base/screens/bench/BenchCanvas.h"
#include "game/base/screens/bench/BenchPanel.h"
#include "game/base/screens/bench/BenchUnit.h"

namespace ringpath::game {

using FurnaceSmeltEntry = BenchEntry;

/// The furnace's recipe list, detail, fuel and queue, without filters.
class FurnacePanel : public BenchPanel {
    RINGPATH_FIELDS(FurnacePanel, BenchPanel)
};

/// One recipe row of the furnace.
class FurnaceUnit : public BenchUnit {
    RINGPATH_FIELDS(FurnaceUnit, BenchUnit)
};

/// The furnace's smelting screen. It keeps its selection between visits and closes whenever asked.
class FurnaceCanvas : public BenchCanvas {
public:
    static const BenchSettings settings;

    Ref<FurnacePanel> furnacePanel;

    static void GetSingleton(Callback<void(Ref<FurnaceCanvas>)> callback);
    /// Every furnace recipe, by ID; read once per process.
    static const std::vector<const CraftFormulaConfig*>& FurnaceFormulas();

    const BenchSettings& Settings() const override { return settings; }
    Ref<BenchPanel> Panel() const override { return furnacePanel; }

protected:
    std::vector<const CraftFormulaConfig*> Recipes() const override { return FurnaceFormulas(); }

private:
    RINGPATH_FIELDS(FurnaceCanvas, BenchCanvas, furnacePanel)
};

} // namespace ringpath::game

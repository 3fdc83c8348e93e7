#pragma once

#include "game/base/screens/bench/BenchCanvas.h"
#include "game/base/screens/bench/BenchPanel.h"
#include "game/base/screens/bench/BenchUnit.h"

namespace ringpath::game {

using CraftBenchEntry = BenchEntry;

/// A workbench's recipe list, item-type filters, detail and queue; no fuel.
class CraftBenchPanel : public BenchPanel {
    RINGPATH_FIELDS(CraftBenchPanel, BenchPanel)
};

/// One recipe row of a workbench.
class CraftBenchUnit : public BenchUnit {
    RINGPATH_FIELDS(CraftBenchUnit, BenchUnit)
};

/// The screen of every workbench building: the opening building's name decides the recipes (through the bench
/// gate), the level and the title. The tutorial follows the one named "工作台".
class CraftBenchCanvas : public BenchCanvas {
public:
    static const BenchSettings settings;
    static constexpr float DefaultCraftTime = 5;
    static constexpr std::string_view TutorialBench = "工作台";

    Ref<CraftBenchPanel> craftPanel;

    static void GetSingleton(Callback<void(Ref<CraftBenchCanvas>)> callback);

    const BenchSettings& Settings() const override { return settings; }
    void AfterOpen() override;
    Ref<BenchPanel> Panel() const override { return craftPanel; }

protected:
    bool KeepsOpen() const override;
    void AfterClose() override;

private:
    bool IsTutorialBench() const;

    RINGPATH_FIELDS(CraftBenchCanvas, BenchCanvas, craftPanel)
};

} // namespace ringpath::game

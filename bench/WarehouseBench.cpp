#include "BenchEngine.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layouts.h"
#include "game/config/PrefabManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/UIItemSlot.h"

namespace ringpath {
namespace {

using game::BoxInventoryUI;
using game::Inventory;

/// The game's box view on a canvas at the size of the inventory screen's left container, and a warehouse of 2,000
/// stacks of the content's items.
class WarehousePage {
public:
    static constexpr int stacks = 2000;

    WarehousePage()
        : canvas(Instantiate(Resources::Load<Node>("widgets/canvas"))),
          box(Instantiate(Resources::Load<Node>("UI/BoxInventory"), canvas)->Get<BoxInventoryUI>()),
          warehouse(std::make_shared<Inventory>("仓库", 1e9f, stacks))
    {
        box->GetNode()->Get<RectTransform>()->SetSize({1040, 760});
        Task loading = game::PrefabManager::LoadPrefabs();
        const auto& definitions = game::ItemLibrary::Items();
        for (int i = 0; i < stacks && !definitions.empty(); ++i)
            warehouse->items.push_back(
                std::make_shared<game::ItemInstance>(definitions[static_cast<std::size_t>(i) % definitions.size()], 1));
        Layouts::RebuildAll();
    }

    void Open() const
    {
        box->BindInventory(warehouse, true, false, false, false);
        Layouts::RebuildAll();
    }

    /// The window holds the first entry of the row at the viewport's top, and each of its cells shows its entry.
    bool ShowsWhatIsInSight() const
    {
        // The template's rows: cells of 152, spacing 12, padding 6 above.
        const float top = std::max(0.0f, box->content->AnchoredPosition().y);
        const int first = static_cast<int>((top - 6) / 164) * box->VirtualScroll().Columns();
        const auto& window = box->VirtualScroll().VisibleSlots();
        return box->UsesVirtualScroll() && window.contains(std::max(0, first)) &&
               std::ranges::all_of(window, [&](const auto& each) {
                   return each.second->cachedItem() == warehouse->items[static_cast<std::size_t>(each.first)];
               });
    }

    BenchEngine game;
    Ref<Node> canvas;
    Ref<BoxInventoryUI> box;
    std::shared_ptr<Inventory> warehouse;
};

void warehouse_open(benchmark::State& state)
{
    WarehousePage page;
    for (auto _ : state)
        page.Open();
    Check(state, page.ShowsWhatIsInSight());
}
BENCHMARK(warehouse_open)->Unit(benchmark::kMillisecond);

void warehouse_scroll(benchmark::State& state)
{
    WarehousePage page;
    page.Open();
    page.game.Step();
    const Ref<ScrollView> scroll = page.box->scrollRect;
    // Down the list and back, most of a row each frame, as a fling moves it.
    float position = 1;
    float step = -0.0021f;
    bool followed = true;
    for (auto _ : state) {
        position += step;
        if (position < 0 || position > 1)
            step = -step;
        scroll->SetVerticalPosition(std::clamp(position, 0.0f, 1.0f));
        page.game.Step();
        followed = followed && page.ShowsWhatIsInSight();
    }
    Check(state, followed && page.box->content->AnchoredPosition().y > 0);
}
BENCHMARK(warehouse_scroll)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ringpath

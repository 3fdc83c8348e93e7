#include "BenchEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/LineLayout.h"
#include "framework/pools/SelfGrowthPrefab.h"

namespace ringpath {
namespace {

/// A list row as a screen has one: a picture and a caption.
class BenchRow : public Component {
public:
    Ref<Label> caption;

    RINGPATH_FIELDS(BenchRow, Component, caption)
};
RINGPATH_REGISTER(BenchRow)

/// A list of 100 rows is recycled and filled again, as a screen refreshes it.
void refill_pool(benchmark::State& state)
{
    constexpr int rows = 100;
    BenchEngine game;
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    const Ref<Node> list = Node::Create("List", canvas);
    list->Add<Column>();
    const Ref<Node> row = Node::Create("Row", list);
    row->Add<Image>();
    const Ref<BenchRow> template_ = row->Add<BenchRow>();
    template_->caption = Node::Create("Caption", row)->Add<Label>();

    SelfGrowthPrefab<BenchRow> pool(template_, false);
    for (int entry = 0; entry < rows; ++entry)
        pool.GetNext(false);
    game.Step();

    int filled = 0;
    for (auto _ : state) {
        pool.DestroyAllGC();
        for (int entry = 0; entry < rows; ++entry)
            filled += pool.GetNext(false)->caption ? 1 : 0;
    }
    Check(state, pool.Count() == rows && pool.ShowCount() == rows &&
                     filled == rows * static_cast<int>(state.iterations()) && pool[rows - 1]->caption);
}
BENCHMARK(refill_pool)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ringpath

#include "BenchEngine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Grid.h"
#include "engine/ui/layout/Layouts.h"

namespace ringpath {
namespace {

/// A canvas of the layout's size, and a shop's cell of ten nodes to copy into it.
class CellPage {
public:
    CellPage() : cell(Resources::Load<Node>("bench/cell")), canvas(Instantiate(Resources::Load<Node>("widgets/canvas")))
    {}

    /// A grid of that many cells, in columns that share its width.
    Ref<Grid> Fill(int cells, int columns) const
    {
        const Ref<Node> page = Node::Create("Page", canvas);
        const Ref<Grid> grid = page->Add<Grid>();
        grid->SetColumns(columns);
        grid->SetCellSize({0, 240});
        page->Get<RectTransform>()->SetSize({1040, 0});
        for (int each = 0; each < cells; ++each)
            Instantiate(cell, page);
        Layouts::RebuildAll();
        return grid;
    }

    BenchEngine game;
    Ref<Node> cell;
    Ref<Node> canvas;
};

void clone_cell(benchmark::State& state)
{
    CellPage page;
    const Ref<Node> parent = Node::Create("Parent", page.canvas);
    // Whole copies, each under the parent, with every graphic and the button of the original.
    const auto areWhole = [&](int count) {
        const std::vector<Ref<Node>> copies = parent->Children();
        return static_cast<int>(copies.size()) == count && std::ranges::all_of(copies, [](const Ref<Node>& copy) {
                   return copy->GetAllInChildren<Graphic>().size() == 8 && copy->Find("Stats/Coin") &&
                          copy->Find("Buy")->Get<Button>();
               });
    };
    constexpr int batch = 1000;
    int clones = 0;
    bool isWhole = true;
    for (auto _ : state) {
        Instantiate(page.cell, parent);
        if (++clones % batch == 0) {
            state.PauseTiming();
            isWhole = isWhole && areWhole(batch);
            for (const Ref<Node>& child : parent->Children())
                child->DestroyNow();
            // Their memory is given back at the end of a frame.
            page.game.Step();
            state.ResumeTiming();
        }
    }
    Check(state, clones > 0 && isWhole && areWhole(clones % batch));
}
BENCHMARK(clone_cell)->Unit(benchmark::kMicrosecond);

void layout_500(benchmark::State& state)
{
    CellPage page;
    const Ref<Grid> grid = page.Fill(500, 5);
    const Ref<RectTransform> gridRect = grid->GetRectTransform();
    const Ref<Node> lastBuy = grid->GetNode()->Child(499)->Find("Buy");
    float width = 1040;
    bool followed = true;
    for (auto _ : state) {
        width = width == 1040 ? 1000 : 1040;
        gridRect->SetWidth(width);
        Layouts::RebuildAll();
        // Five cells and four gaps of nothing share the width, and the button spans a cell less its padding.
        followed = followed && std::abs(lastBuy->Get<RectTransform>()->Width() - (width / 5 - 16)) < 0.01f;
    }
    Check(state, followed);
}
BENCHMARK(layout_500)->Unit(benchmark::kMillisecond);

void frame_ui(benchmark::State& state)
{
    CellPage page;
    // All on the screen, so that none is left out of the list.
    page.Fill(60, 8);
    // As a window does, which has each frame's list built and handed to it.
    const DrawList* list = nullptr;
    int frames = 0;
    const Object window;
    Renderer::OnFrame().Add(&window, [&](const DrawList& built) {
        list = &built;
        ++frames;
    });
    page.game.Step();
    for (auto _ : state)
        page.game.Step();
    if (!list)
        return Check(state, false);
    state.counters["draw_calls"] = list->DrawCalls();
    state.counters["vertices"] = static_cast<double>(list->Vertices().size());
    // Each cell has four pictures and six glyphs at least, of four corners each.
    constexpr std::size_t leastVertices = 60 * (4 + 6) * 4;
    Check(state, frames == static_cast<int>(state.iterations()) + 1 && list->DrawCalls() > 0 &&
                     list->DrawCalls() <= 10 && list->Vertices().size() >= leastVertices);
}
BENCHMARK(frame_ui)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ringpath

/*
 * Times engine frames with 10,000 nodes whose component does almost nothing, so that the cost of
 * updating them dominates.
 */
#include "BenchEngine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace ringpath {
namespace {

class Drifter : public Component {
    void OnUpdate() override { GetNode()->SetLocalPosition(GetNode()->LocalPosition() + Vector3(Time::Delta(), 0, 0)); }
};

void update_10k(benchmark::State& state)
{
    BenchEngine game;
    std::vector<Ref<Node>> nodes(10'000);
    for (Ref<Node>& node : nodes) {
        node = Node::Create("drifter");
        node->Add<Drifter>();
    }
    for (auto _ : state)
        game.Step();
    // Each node sums the frame deltas in x, so x should be near the elapsed time; the tenth allows
    // for rounding and a late start.
    Check(state, std::ranges::all_of(nodes, [](auto node) { return node->Position().x > Time::Now() * 0.9f; }));
}
BENCHMARK(update_10k)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ringpath

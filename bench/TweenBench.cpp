/*
 * Times engine frames while 10,000 nodes are each moved by a tween of their own.
 */
#include "BenchEngine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace ringpath {
namespace {

void tween_10k(benchmark::State& state)
{
    BenchEngine game;
    std::vector<Ref<Node>> nodes(10'000);
    for (Ref<Node>& node : nodes) {
        node = Node::Create("mover");
        // So long a duration keeps the moves unfinished, as the check needs the last one still
        // running.
        Tweens::Move(node, {100, 0, 0}, 100'000);
    }
    for (auto _ : state)
        game.Step();
    Check(state, Tweens::IsTweening(nodes.back()) &&
                     std::ranges::all_of(nodes, [](auto node) { return node->Position().x > 0; }));
}
BENCHMARK(tween_10k)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ringpath

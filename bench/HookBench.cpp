#include "BenchEngine.h"
#include "game/hub/GameContent.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of this program is counted, so that a benchmark can show that its work made none.
namespace {
std::atomic<long> allocations = 0;
}

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
// The standard library's temporary buffers are taken without throwing, and given back by the plain delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace ringpath::game {
namespace {

class Counter : public Object {
public:
    void OnAction(GameContext&, Ref<Body> body) { calls += body.WasSet() ? 1 : 2; }

    long calls = 0;
};

void raise_hook(benchmark::State& state)
{
    BenchEngine game;
    std::vector<Counter> listeners(8);
    GameEvent<Ref<Body>>& hook = GameContent::battleContent().UOnActionComplete;
    const long beforeAttaching = allocations.load();
    for (Counter& listener : listeners)
        hook.Add(&listener, &Counter::OnAction);
    // Attaching allocates, which shows that the count sees allocations at all.
    const bool isCounting = allocations.load() > beforeAttaching;
    const Ref<Body> body;

    const long before = allocations.load();
    for (auto _ : state)
        GameContent::Run(hook, body);
    const long made = allocations.load() - before;

    state.counters["allocations"] = static_cast<double>(made);
    if (made != 0)
        state.SkipWithError("raising a hook allocated");
    Check(state, isCounting && std::ranges::all_of(listeners, [&](const Counter& each) {
                     return each.calls == 2 * static_cast<long>(state.iterations());
                 }));
}
BENCHMARK(raise_hook);

} // namespace
} // namespace ringpath::game

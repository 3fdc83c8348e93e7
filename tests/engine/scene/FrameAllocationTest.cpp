/*
 * Replaces the global new and delete operators of the program with ones that count, then checks
 * that a running scene allocates nothing once it has settled. The test fills the scene with
 * components, routines, tweens, sequences, an event and a waiting task, lets it warm up for a
 * second, and compares the counter before and after 120 frames.
 */
#include "engine/async/MainThreadQueue.h"
#include "engine/scene/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of this program goes through here, so that a test can count those that one stretch of code makes.
namespace {
// Atomic because other threads may allocate too. Relaxed order is enough, as only the number
// matters.
std::atomic<long> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // aligned_alloc wants a size that is a multiple of the alignment, so 100 bytes at 64 become
    // 128. malloc may return null for zero bytes, which would look like a failure, so at least one
    // byte is asked for.
    void* memory = alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__
                       ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                       : std::malloc(size ? size : 1);
    return memory;
}

// The ordinary operators must throw when memory runs out. The nothrow ones call Allocate directly
// and pass its null on.
void* AllocateOrThrow(std::size_t size, std::size_t alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__)
{
    if (void* memory = Allocate(size, alignment))
        return memory;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size)
{
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size)
{
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
// Memory from malloc and from aligned_alloc is both released with free, so every form of delete
// does the same and ignores size and alignment.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

namespace ringpath {
namespace {

struct Spinner : Component {
    void OnStart() override { StartRoutine(Tick()); }
    void OnUpdate() override { GetNode()->SetLocalEuler({0, 0, Time::Now() * 90}); }
    void OnLateUpdate() override { ++lateUpdates; }

    // A round takes a quarter of a second and one more frame, so the three seconds of the test
    // give well over the 6 ticks that are checked.
    Routine Tick()
    {
        while (true) {
            co_await WaitSeconds(0.25f);
            ++ticks;
            co_await NextFrame();
        }
    }

    void Hear(int value) { heard += value; }

    int ticks = 0;
    int lateUpdates = 0;
    int heard = 0;
};

struct FrameAllocationTest : EngineTest {};

TEST_F(FrameAllocationTest, AFrameInWhichNothingIsCreatedAllocatesNothing)
{
    Event<int> beat;
    std::vector<Ref<Spinner>> spinners;
    for (int i = 0; i < 50; ++i) {
        const Ref<Node> node = Node::Create("spinner");
        spinners.push_back(node->Add<Spinner>());
        beat.Add(spinners.back().Get(), &Spinner::Hear);
        // This tween runs far longer than the test, while the shorter ones below start over
        // several times within the counted frames, so looping is measured too.
        Tweens::LocalMoveX(node, 100, 1000).SetLoops(-1, LoopType::Yoyo);
        Tweens::ScaleY(node, 2, 0.5f).SetLoops(-1, LoopType::Restart).SetEase(Ease::OutBack);
        Sequence(node)
            .Append(Tweens::LocalMoveY(node, 5, 0.3f))
            .AppendInterval(0.2f)
            .AppendCallback(node, [] {})
            .SetLoops(-1);
    }
    const Task waiting = RunTask([]() -> Task {
        while (true)
            co_await WaitRealSeconds(0.1f);
    });
    // The engine's lists grow to their size in the first frames.
    StepSeconds(1);

    // Shows that the counter works. Without this, a zero below could also mean that the replaced
    // operators were not in use.
    long before = allocations.load();
    const auto counted = std::make_unique<int>(1);
    ASSERT_EQ(allocations.load() - before, 1) << "the count sees every allocation";

    before = allocations.load();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        beat(1);
        MainThreadQueue::Get()->Drain();
    }
    EXPECT_EQ(allocations.load() - before, 0);

    for (const Ref<Spinner>& spinner : spinners) {
        EXPECT_GE(spinner->ticks, 6);
        // The event is raised only in the counted frames, whereas late updates also ran in the 60
        // frames of warming up: 60 + 120 = 180.
        EXPECT_EQ(spinner->heard, 120);
        EXPECT_GE(spinner->lateUpdates, 180);
    }
    EXPECT_GT(spinners[0]->GetNode()->LocalPosition().x, 0);
    EXPECT_FALSE(waiting.IsDone());
}

} // namespace
} // namespace ringpath

#pragma once

#include "engine/core/Event.h"
#include "framework/instruction/Instruction.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace ringpath::framework {

/// Runs its steps one after another with one argument: it awaits each before it starts the next, follows the jumps
/// that they ask for, and ends at the end of the list, on a stop result, or once it is cancelled. A run goes on at
/// once up to the first step that has to wait, so a list whose steps all finish at once has run, events and all,
/// before `Run` returns. A list runs only while a `std::shared_ptr` holds it: `std::make_shared<InstructionList<T>>`.
///
/// A run that ends with an error (of a step, of a listener, or a jump before the first entry) leaves the list idle,
/// ready for the next `Run`, and raises neither `EventEndRunning` nor `EventOnComplete`.
template <class T>
class InstructionList : public ICancellable, public std::enable_shared_from_this<InstructionList<T>> {
public:
    using Step = std::shared_ptr<Instruction<T>>;

    /// An entry may be empty; empty entries are skipped.
    template <class... Steps>
    explicit InstructionList(Steps... steps) : m_Instructions{Step(std::move(steps))...}
    {}

    void Add(std::initializer_list<Step> steps) { m_Instructions.insert(m_Instructions.end(), steps); }
    /// Takes out the first entry that is this step.
    void Remove(const Step& instruction)
    {
        const auto found = std::ranges::find(m_Instructions, instruction);
        if (found != m_Instructions.end())
            m_Instructions.erase(found);
    }
    /// The entry at `index` clamped to the list; an empty list has none to give, which is an `Error`.
    Step Get(int index) const
    {
        Require(!m_Instructions.empty(), "an empty instruction list has no entry");
        return m_Instructions[static_cast<std::size_t>(std::clamp(index, 0, Length() - 1))];
    }
    int Length() const { return static_cast<int>(m_Instructions.size()); }

    /// Does nothing while a run is in progress: a second run is neither started nor queued.
    Task Run(T args, int fromIndex = 0) { return Run(std::move(args), nullptr, fromIndex); }
    /// Its step's waits end at their next poll, and the run ends after that step.
    void Cancel() { isStopped = true; }

    bool IsCancelled() const override { return isStopped || (cancellable && cancellable->IsCancelled()); }

    bool IsRunning() const { return isRunning; }
    /// Set by `Cancel` and by a run that ends on its own cancellation check; cleared when a run starts.
    bool IsStopped() const { return isStopped; }
    /// The outer cancellation source of the current run, if it has one.
    const std::shared_ptr<const ICancellable>& Cancellable() const { return cancellable; }
    /// The step that runs or is about to be tested; after a run, where it ended.
    int RunningIndex() const { return runningIndex; }

    Event<>& EventStartRunning() { return eventStartRunning; }
    /// Raised when a run ends at the end of the list, on cancellation or on a stop result. The list is idle by then,
    /// so a listener may start it again.
    Event<>& EventEndRunning() { return eventEndRunning; }
    /// Raised after `EventEndRunning` when a run reaches the end of the list.
    Event<>& EventOnComplete() { return eventOnComplete; }
    /// Raised before each step with its index.
    Event<int>& EventRunInstruction() { return eventRunInstruction; }

private:
    /// Marks the list idle when its run ends, however it ends: also when the run fails or its frame is dropped.
    class RunningMark {
    public:
        explicit RunningMark(InstructionList& list) : list(&list) { list.isRunning = true; }
        RunningMark(const RunningMark&) = delete;
        RunningMark& operator=(const RunningMark&) = delete;
        ~RunningMark() { Clear(); }

        /// Once cleared, the mark leaves alone a new run that a listener starts.
        void Clear()
        {
            if (InstructionList* running = std::exchange(list, nullptr))
                running->isRunning = false;
        }

    private:
        InstructionList* list;
    };

    Task Run(T args, std::shared_ptr<const ICancellable> outer, int fromIndex)
    {
        Require(!this->weak_from_this().expired(), "an instruction list runs only while a shared_ptr holds it");
        if (isRunning)
            co_return;
        cancellable = std::move(outer);
        runningIndex = std::max(0, fromIndex);
        isStopped = false;
        RunningMark mark(*this);

        eventStartRunning();
        while (true) {
            if (runningIndex >= Length()) {
                mark.Clear();
                RaiseAtTheEnd(eventEndRunning);
                RaiseAtTheEnd(eventOnComplete);
                co_return;
            }
            if (IsCancelled()) {
                isStopped = true;
                mark.Clear();
                eventEndRunning();
                co_return;
            }
            if (!EntryAt(runningIndex)) {
                ++runningIndex;
                continue;
            }
            eventRunInstruction(runningIndex);
            const Step step = EntryAt(runningIndex);
            if (!step)
                throw MissingReference("a listener emptied the entry that was about to run");
            const InstructionResult result = co_await step->Schedule(args, this->shared_from_this());
            if (result.DontContinue()) {
                mark.Clear();
                eventEndRunning();
                co_return;
            }
            // A jump past the end completes the run, however far it goes.
            runningIndex = static_cast<int>(std::min<std::int64_t>(
                std::int64_t{runningIndex} + result.NextInstruction(), std::numeric_limits<int>::max()));
        }
    }

    const Step& EntryAt(int index) const
    {
        if (index < 0 || index >= Length())
            throw Error("an instruction list has no entry " + std::to_string(index));
        return m_Instructions[static_cast<std::size_t>(index)];
    }

    /// A listener's error at the end of the list is also written out, and then ends the run's task.
    static void RaiseAtTheEnd(const Event<>& event)
    {
        try {
            event();
        } catch (...) {
            std::fprintf(stdout, "%s\n", MessageOf(std::current_exception()).c_str());
            throw;
        }
    }

    std::vector<Step> m_Instructions;
    bool isRunning = false;
    bool isStopped = false;
    std::shared_ptr<const ICancellable> cancellable;
    int runningIndex = 0;
    Event<> eventStartRunning;
    Event<> eventEndRunning;
    Event<> eventOnComplete;
    Event<int> eventRunInstruction;
};

} // namespace ringpath::framework

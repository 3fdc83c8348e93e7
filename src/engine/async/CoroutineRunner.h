#pragma once

#include "engine/async/Coroutine.h"

namespace ringpath::engine {

/// Owns the coroutines that are under way, and resumes each when its wait is over, in the order they began to wait.
class CoroutineRunner {
public:
    CoroutineRunner() = default;
    CoroutineRunner(const CoroutineRunner&) = delete;
    CoroutineRunner& operator=(const CoroutineRunner&) = delete;
    ~CoroutineRunner() { CancelAll(); }

    void ResumeDue() { Resume(midFrame); }
    void ResumeAtEndOfFrame() { Resume(endOfFrame); }

    void CancelHostedBy(const Component& host);
    void CancelThoseOfTheScene();
    void CancelAll();

    int Count() const { return static_cast<int>(running.size()); }

private:
    friend Coroutine;
    using List = std::vector<std::shared_ptr<Coroutine>>;

    void Adopt(std::shared_ptr<Coroutine> coroutine) { running.push_back(std::move(coroutine)); }
    void Release(const Coroutine& coroutine);
    void Watch(std::shared_ptr<Coroutine> coroutine);
    void Resume(List& waiting);
    template <class Predicate>
    void CancelWhere(Predicate matches);

    List running;
    List midFrame;
    List endOfFrame;
    List polling;
};

} // namespace ringpath::engine

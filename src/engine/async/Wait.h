#pragma once

#include "engine/async/Coroutine.h"

#include <functional>

namespace ringpath::engine {

/// Something that a task or a routine can `co_await`, and that is asked once a frame whether it is over.
class [[nodiscard]] Wait {
public:
    virtual ~Wait() = default;

    /// True also when the question threw; the error then comes out of the `co_await`.
    bool Poll();
    virtual bool IsAtEndOfFrame() const { return false; }

    bool await_ready() { return !IsAtEndOfFrame() && Poll(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter)
    {
        awaiter.promise().State().Await(*this);
    }
    void await_resume() const;

private:
    virtual bool IsOver() = 0;

    std::exception_ptr error;
};

/// Goes on at any time scale. A count of 0 or less does not wait.
class [[nodiscard]] WaitFrames : public Wait {
public:
    explicit WaitFrames(int count);

private:
    bool IsOver() override;

    std::int64_t dueFrame;
};

inline WaitFrames NextFrame()
{
    return WaitFrames(1);
}

/// Game time, and at least until the next frame.
class [[nodiscard]] WaitSeconds : public Wait {
public:
    explicit WaitSeconds(float seconds);

protected:
    WaitSeconds(float seconds, double (*clock)());

private:
    bool IsOver() override;

    double (*clock)();
    double due;
    int startFrame;
};

/// Time that no pause or speed-up affects, and at least until the next frame.
class [[nodiscard]] WaitRealSeconds : public WaitSeconds {
public:
    explicit WaitRealSeconds(float seconds);
};

/// Does not wait if the condition already holds.
class [[nodiscard]] WaitUntil : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}

private:
    bool IsOver() override { return condition(); }

    std::function<bool()> condition;
};

/// Until this frame has been drawn.
class [[nodiscard]] EndOfFrame : public Wait {
public:
    bool IsAtEndOfFrame() const override { return true; }

private:
    bool IsOver() override { return true; }
};

} // namespace ringpath::engine

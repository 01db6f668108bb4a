#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

/// The two moments of a frame at which routines go on.
enum class RoutinePhase { AfterUpdate, EndOfFrame };

/// Names one started routine. The default names none.
enum class RoutineId : uint64_t {};

/// What a routine waits for with `co_await`.
class Wait {
public:
    static Wait Frames(int count);
    /// Game time, and at least until the next frame.
    static Wait Seconds(float seconds);
    /// Real time, and at least until the next frame.
    static Wait RealSeconds(float seconds);
    /// After this frame's layout, before its destructions and its drawing.
    static Wait EndOfFrame();

private:
    friend class Routine;

    bool IsOver(RoutinePhase phase) const;

    RoutinePhase m_Phase = RoutinePhase::AfterUpdate;
    int64_t m_Frame = 0;
    double m_Time = 0;
    double m_RealTime = 0;
};

/// Work that is spread over frames, written as a coroutine. It may `co_await` a `Wait`, or another routine to run that
/// one to its end. `SceneBehaviour::StartRoutine` sets it going.
///
/// Write it as a method and take its parameters by value: references and lambda captures do not outlast a wait.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs up to the first wait. Like `Resume`, it says whether the routine has ended and throws what that threw.
    bool Begin();
    /// Runs on if what the routine waits for has come.
    bool Resume(RoutinePhase phase);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}

    std::coroutine_handle<promise_type> m_Handle;
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { m_Error = std::current_exception(); }

    std::suspend_always await_transform(const Wait& wait) {
        m_Wait = wait;
        return {};
    }

    std::suspend_always await_transform(Routine inner) {
        m_Inner = std::move(inner);
        return {};
    }

private:
    friend class Routine;

    Wait m_Wait;
    Routine m_Inner{nullptr};
    std::exception_ptr m_Error;
};

}  // namespace Engine

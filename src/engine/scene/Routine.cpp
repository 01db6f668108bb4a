/*
 * Drives coroutines that may nest. A promise keeps the wait or the inner routine that its
 * coroutine last awaited; `Resume` goes down to the innermost routine, asks its wait, and carries
 * on outwards through `Begin` as routines end. Waits hold absolute frames and times, fixed when
 * they are made.
 */
#include "engine/scene/Routine.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

Wait Wait::Frames(int count) {
    Wait wait;
    // A count of 0 or less still waits a frame: in frame 10, `Frames(0)` is over in frame 11.
    wait.m_Frame = Time::FrameCount() + std::max(count, 1);
    return wait;
}

Wait Wait::Seconds(float seconds) {
    Wait wait = Frames(1);
    wait.m_Time = Time::Now() + seconds;
    return wait;
}

Wait Wait::RealSeconds(float seconds) {
    Wait wait = Frames(1);
    wait.m_RealTime = Time::UnscaledNow() + seconds;
    return wait;
}

Wait Wait::EndOfFrame() {
    Wait wait;
    wait.m_Phase = RoutinePhase::EndOfFrame;
    return wait;
}

bool Wait::IsOver(RoutinePhase phase) const {
    const bool tooEarly = Time::FrameCount() < m_Frame || Time::Now() < m_Time || Time::UnscaledNow() < m_RealTime;
    return phase == m_Phase && !tooEarly;
}

// The swap leaves the old coroutine to `other`, whose destructor destroys it.
Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(m_Handle, other.m_Handle);
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

bool Routine::Begin() {
    promise_type& promise = m_Handle.promise();
    do {
        // The inner routine that has ended is cleared first, or the loop would take it for a newly
        // awaited one. If the coroutine awaits another that ends without waiting, the loop resumes
        // it again in the same call.
        promise.m_Inner = Routine(nullptr);
        m_Handle.resume();
        if (promise.m_Error) std::rethrow_exception(promise.m_Error);
    } while (promise.m_Inner.m_Handle && promise.m_Inner.Begin());
    return m_Handle.done();
}

bool Routine::Resume(RoutinePhase phase) {
    promise_type& promise = m_Handle.promise();
    const bool canGoOn = promise.m_Inner.m_Handle ? promise.m_Inner.Resume(phase) : promise.m_Wait.IsOver(phase);
    return canGoOn && Begin();
}

}  // namespace Engine

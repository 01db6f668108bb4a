#include "engine/animation/TweenState.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/ScopeExit.h"

namespace Engine {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
/// Keeps a loop without length from spinning for ever within one frame.
constexpr double kShortestLoop = 0.001;

/// Frame times that add up to a duration but for rounding must not cost another frame.
bool HasReached(double time, double mark) {
    constexpr double kTolerance = 1e-6;
    return time + kTolerance >= mark;
}

/// Calls an action that may replace itself while it runs.
void CallInPlace(Action& action) {
    if (!action.IsSet()) return;
    Action running = std::exchange(action, nullptr);
    running();
    if (!action.IsSet()) action = std::move(running);
}

}  // namespace

void TweenState::Start(Motion motion, float duration) {
    // Any slot of the pool may serve as a sequence next time, and should not have to grow then.
    constexpr size_t kUsualPartCount = 8;
    m_Parts.reserve(kUsualPartCount);
    m_Motion = std::move(motion);
    m_Play = {.duration = duration > 0 ? duration : 0, .isActive = true};
}

void TweenState::Clear() {
    settings = {};
    m_Motion = {};
    m_Parts.clear();
}

void TweenState::Advance(float seconds) {
    m_Play.elapsed += seconds;
    GuardedPlayTo(m_Play.elapsed);
}

void TweenState::Complete() {
    m_Play.isCompleting = true;
    if (m_Play.isStepping) return;
    GuardedPlayTo(kForever);
    Kill();
}

void TweenState::Kill() {
    if (!std::exchange(m_Play.isActive, false)) return;
    for (const Part& part : m_Parts) {
        part.state->Kill();
        part.state->m_Sequence = nullptr;
    }
    Guarded(settings.onKill);
}

void TweenState::SetLoops(int count, LoopType type) {
    m_Play.loopCount = count < 0 ? kEndless : std::max(count, 1);
    m_Play.loopType = type;
}

void TweenState::Append(TweenState& part) {
    const double startTime = m_Play.duration;
    Add(part, startTime);
    m_Play.joinTime = startTime;
}

void TweenState::Join(TweenState& part) {
    Add(part, m_Play.joinTime);
}

void TweenState::AppendInterval(float seconds) {
    m_Play.joinTime = m_Play.duration;
    if (seconds > 0) m_Play.duration += seconds;
    m_Play.isAtEnd = false;
}

void TweenState::Add(TweenState& part, double startTime) {
    if (part.m_Play.loopCount == kEndless || part.m_Play.hasBegun || part.IsPart()) {
        throw std::invalid_argument("A sequence cannot take a tween that is endless, has begun or is in a sequence");
    }
    part.m_Sequence = this;
    m_Parts.push_back({&part, startTime});
    const double endTime = startTime + part.settings.delay + part.LoopLength() * part.m_Play.loopCount;
    m_Play.duration = std::max(m_Play.duration, endTime);
    m_Play.isAtEnd = false;
}

double TweenState::LoopLength() const {
    return m_Play.loopCount == 1 ? m_Play.duration : std::max(m_Play.duration, kShortestLoop);
}

bool TweenState::IsInLastLoop() const {
    return m_Play.loopCount == kEndless ? m_Play.isCompleting : m_Play.loop + 1 >= m_Play.loopCount;
}

void TweenState::GuardedPlayTo(double time) {
    if (!Guarded([&] { PlayTo(time); })) Whole().Kill();
}

void TweenState::PlayTo(double time) {
    if (m_Play.isStepping) return;
    m_Play.isStepping = true;
    const ScopeExit done([this] { m_Play.isStepping = false; });

    Step(time);
    if (!m_Play.isCompleting) return;
    Step(kForever);
    Kill();
}

void TweenState::Step(double time) {
    if (!IsActive() || m_Play.isAtEnd) return;
    if (settings.key.IsGone() || IsOrphaned(m_Motion)) return Whole().Kill();
    if (!HasReached(time, settings.delay)) return;

    if (!std::exchange(m_Play.hasBegun, true)) ReadStart(m_Motion);
    if (!IsActive()) return;
    time = std::max(time - settings.delay, 0.0);
    m_Play.isAtEnd = m_Parts.empty() ? SeekMotion(time) : SeekParts(time);
    if (IsActive()) CallInPlace(settings.onUpdate);
    if (IsActive() && m_Play.isAtEnd) Finish();
}

bool TweenState::SeekMotion(double time) {
    const double length = LoopLength();
    const bool isEndless = m_Play.loopCount == kEndless;
    const bool isAtEnd = isEndless ? time == kForever : HasReached(time, length * m_Play.loopCount);

    float t = 1;
    if (!isAtEnd) {
        m_Play.loop = ToInt<int64_t>(time / length);
        m_Play.loopStartTime = static_cast<double>(m_Play.loop) * length;
        t = static_cast<float>((time - m_Play.loopStartTime) / length);
    } else if (!isEndless) {
        m_Play.loop = m_Play.loopCount - 1;
    }
    if (m_Play.loopType == LoopType::Yoyo && m_Play.loop % 2 == 1) t = 1 - t;
    Apply(m_Motion, Eased(settings.ease, t, settings.overshoot));
    return isAtEnd;
}

bool TweenState::SeekParts(double time) {
    while (IsActive()) {
        const double timeInLoop = time - m_Play.loopStartTime;
        // By index, because a part's callbacks may add more.
        for (size_t i = 0; i < m_Parts.size() && HasReached(timeInLoop, m_Parts[i].startTime); ++i) {
            m_Parts[i].state->PlayTo(timeInLoop - m_Parts[i].startTime);
        }
        if (!HasReached(timeInLoop, LoopLength())) return false;
        if (IsInLastLoop()) return true;

        m_Play.loopStartTime += LoopLength();
        ++m_Play.loop;
        // Backwards, so that a value which several parts move ends up where the first of them found it.
        for (size_t i = m_Parts.size(); i-- > 0;) m_Parts[i].state->Rewind();
    }
    return false;
}

void TweenState::Finish() {
    // It is still active here, so an `OnComplete` that stops the old animation of its key before it starts a new one
    // gets the old end step first.
    if (m_Sequence && !m_Sequence->IsInLastLoop()) return CallInPlace(settings.onComplete);
    std::exchange(settings.onComplete, nullptr)();
    if (m_Play.isAtEnd) Kill();
}

void TweenState::Rewind() {
    if (!IsActive() || !m_Play.hasBegun) return;
    m_Play.isAtEnd = false;
    Apply(m_Motion, 0);
}

}  // namespace Engine

/*
 * Carries out the operations on tween and sequence handles. A handle owns no state, so each call
 * looks it up afresh in the TweenRunner and does nothing when it finds none. The setters go
 * through With, which changes the state and returns a handle to the same animation, so that calls
 * can be chained.
 */
#include "engine/animation/Tween.h"

#include <utility>

#include "engine/animation/TweenRunner.h"
#include "engine/core/Runtime.h"

namespace Engine {

TweenKey TweenKey::New() {
    TweenKey key;
    // The object handle stays empty, so IsGone is always false for such a key.
    key.m_Serial = Runtime::Get<TweenRunner>().NextSerial();
    return key;
}

template <class Self>
TweenState* TweenHandle<Self>::State() const {
    auto* runner = Runtime::Find<TweenRunner>();
    // Having no runner counts as not being active. The pointer is meant for immediate use, since
    // the runner gives its slots to new tweens later.
    return runner ? runner->Find(m_Handle) : nullptr;
}

template <class Self>
void TweenHandle<Self>::Kill() const {
    if (TweenState* state = State()) state->Kill();
}

template <class Self>
void TweenHandle<Self>::Complete() const {
    if (TweenState* state = State()) state->Complete();
}

template <class Self>
Self TweenHandle<Self>::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.settings.delay = seconds > 0 ? seconds : 0; });
}

template <class Self>
Self TweenHandle<Self>::SetTarget(TweenKey key) const {
    return With([&](TweenState& state) { state.settings.key = key; });
}

template <class Self>
Self TweenHandle<Self>::OnUpdate(Action action) const {
    return With([&](TweenState& state) { state.settings.onUpdate = std::move(action); });
}

template <class Self>
Self TweenHandle<Self>::OnComplete(Action action) const {
    return With([&](TweenState& state) { state.settings.onComplete = std::move(action); });
}

template <class Self>
Self TweenHandle<Self>::OnKill(Action action) const {
    return With([&](TweenState& state) { state.settings.onKill = std::move(action); });
}

// The header declares these two as extern, and the member definitions are visible only here, so
// linking needs both lines.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](TweenState& state) {
        state.settings.ease = ease;
        state.settings.overshoot = overshoot;
    });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) { state.SetLoops(count, type); });
}

Sequence Sequence::Append(Tween tween) const {
    return With([&](TweenState& state) {
        // A tween that is no longer active adds nothing, and the sequence goes on unchanged.
        if (TweenState* part = tween.State()) state.Append(*part);
    });
}

Sequence Sequence::Join(Tween tween) const {
    return With([&](TweenState& state) {
        if (TweenState* part = tween.State()) state.Join(*part);
    });
}

Sequence Sequence::AppendInterval(float seconds) const {
    return With([&](TweenState& state) { state.AppendInterval(seconds); });
}

Sequence Sequence::AppendCallback(Action action) const {
    // Checked before Start, because a tween started for an ended sequence would belong to none and
    // run the action by itself.
    if (!IsActive()) return *this;
    // The callback is a tween with no motion and no length, so it takes no time on the timeline
    // and its completion runs the action.
    return Append(Tween(Runtime::Get<TweenRunner>().Start({}, 0)).OnComplete(std::move(action)));
}

Sequence Sequence::SetLoops(int count) const {
    return With([&](TweenState& state) { state.SetLoops(count, LoopType::Restart); });
}

}  // namespace Engine

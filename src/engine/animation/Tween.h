#pragma once

#include <concepts>
#include <cstdint>

#include "engine/animation/Ease.h"
#include "engine/core/Callback.h"

namespace Engine {

class TweenState;

/// What tweens are filed under so that they can be stopped together: an engine object, or a key made for the purpose.
class TweenKey {
public:
    /// No key, under which nothing is ever found.
    TweenKey() = default;
    TweenKey(const Object& object) : m_Object(object.GetHandle()) {}
    TweenKey(const Object* object) : m_Object(object ? object->GetHandle() : Handle()) {}
    template <class T>
    TweenKey(const Ref<T>& object) : m_Object(object.GetHandle()) {}

    /// A key unlike any other of this run.
    static TweenKey New();

    /// Whether it names an object that has been destroyed.
    bool IsGone() const { return m_Object != Handle() && !HandleTable::Find(m_Object); }

    friend bool operator==(const TweenKey&, const TweenKey&) = default;

private:
    Handle m_Object;
    uint64_t m_Serial = 0;
};

enum class LoopType { Restart, Yoyo };

/// The loop count of a tween that goes on until it is stopped.
inline constexpr int kEndless = -1;

/// What the handles of tweens and of sequences have in common. A handle is a plain value: dropping it stops nothing,
/// and while it is empty, or once its animation has ended, every operation does nothing.
///
/// Callbacks may start, stop and complete anything, their own animation included. One that throws is logged and stops
/// that animation.
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Handle handle) : m_Handle(handle) {}

    /// True from the start, through the delay, until `OnComplete` has returned or it is stopped.
    bool IsActive() const { return State() != nullptr; }

    /// Stops it where it is.
    void Kill() const;
    /// Plays all the rest at once; of an endless one, the rest of this loop. When one of its own callbacks asks for
    /// this, it happens after that callback has returned.
    void Complete() const;

    /// Seconds to wait before the first loop.
    Self SetDelay(float seconds) const;
    /// Files it under another key. It stops by itself when an object that serves as the key is destroyed.
    Self SetTarget(TweenKey key) const;

    /// After each step. Like the next two, it replaces the one given before.
    Self OnUpdate(Action action) const;
    /// When it has reached its end.
    Self OnComplete(Action action) const;
    /// The end step: exactly once, however it ends, and after `OnComplete`. It does not run when the run is dropped.
    Self OnKill(Action action) const;

protected:
    /// Null when it is not active.
    TweenState* State() const;

    /// Lets `change` work on the state, if there is one.
    template <std::invocable<TweenState&> Change>
    Self With(Change change) const {
        if (TweenState* state = State()) change(*state);
        return Self(m_Handle);
    }

private:
    Handle m_Handle;
};

/// One value on its way somewhere. `Tweens` starts them.
class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;

    /// The default is `OutQuad`; for punches and shakes, `Linear`.
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    /// How often it plays in all, or `kEndless`. There and back counts as two.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

private:
    friend class Sequence;
};

/// Tweens, pauses and callbacks on one timeline. More may be added while it plays.
///
/// A tween that is added takes up the time that its delay and its loops come to at that moment, and is no longer found
/// under its key. Its callbacks run in every loop of the sequence. If it fails or loses its target, the sequence stops.
class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;

    /// Plays `tween` after all that is there. Throws `std::invalid_argument` if it is endless, has begun, or is part of
    /// a sequence already.
    Sequence Append(Tween tween) const;
    /// The same, but from the moment at which the last thing appended starts.
    Sequence Join(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Whenever it is added, it comes before the sequence's `OnComplete`, unless that is what adds it.
    Sequence AppendCallback(Action action) const;

    /// How often it plays in all, or `kEndless`. Each loop starts over from the values of the first.
    Sequence SetLoops(int count) const;
};

extern template class TweenHandle<Tween>;
extern template class TweenHandle<Sequence>;

}  // namespace Engine

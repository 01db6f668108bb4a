#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/animation/TweenState.h"

namespace Engine {

/// The run's pool of tweens and sequences, which it advances in the order in which they were started.
class TweenRunner {
public:
    Handle Start(Motion motion, float duration);
    /// Null unless the handle names something active.
    TweenState* Find(Handle handle);

    /// What a callback starts meanwhile is left alone by both of these.
    void Advance(float seconds);
    void KillAll(TweenKey key);

    /// A number that is new to this run.
    uint64_t NextSerial() { return ++m_LastSerial; }

private:
    struct Slot {
        TweenState state;
        uint32_t index = 0;
        uint32_t generation = 1;
        bool isFree = false;
    };

    void Recycle();

    /// A deque, because slots must not move when a callback starts a tween.
    std::deque<Slot> m_Slots;
    std::vector<Slot*> m_Free;
    /// Oldest first.
    std::vector<Slot*> m_InUse;
    uint64_t m_LastSerial = 0;
};

}  // namespace Engine

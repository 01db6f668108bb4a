#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "events/Namespaces.h"

namespace TimeManagement::inline Core {

/// Is told how many milliseconds of game time have passed.
using DiscreteTimeDeltaListener = Callback<void(int64_t)>;

/// A listener that is called once for every whole interval of game time.
struct PeriodicInvocation {
    /// A day of one-second ticks. However far the clock jumps, a frame makes no more calls than this to one listener:
    /// the last of them is given all the whole intervals that are left, so no time is lost.
    static constexpr int64_t kMaxCallsPerFrame = 86'400;

    /// Makes the calls that are due. One that fails is logged, and the rest follow.
    void CatchUp(int64_t now);
    bool IsOver() const { return isDone || !listener; }

    /// The game time of the last due point that was served.
    int64_t executedAt = 0;
    int64_t interval = 1;
    bool isDone = false;
    DiscreteTimeDeltaListener listener;
};

}  // namespace TimeManagement::inline Core

/*
 * Serves the whole intervals since executedAt in separate calls up to a limit, and leaves any
 * remainder for a later frame.
 */
#include "shell/time/PeriodicInvocation.h"

#include "engine/core/Errors.h"
#include "shell/time/Saturating.h"

namespace TimeManagement::inline Core {

void PeriodicInvocation::CatchUp(int64_t now) {
    int64_t due = SaturatingSubtract(now, executedAt) / interval;
    for (int64_t call = 1; due > 0 && !IsOver(); ++call) {
        const int64_t served = call < kMaxCallsPerFrame ? 1 : due;
        const int64_t elapsed = served * interval;
        due -= served;
        // Advanced before the listener runs, so a call that throws is not made again.
        executedAt += elapsed;
        Guarded([this, elapsed] { listener(elapsed); },
                [](const std::exception& error) { Log::Message("{}", Log::TextOf(error)); });
    }
}

}  // namespace TimeManagement::inline Core

#pragma once

#include <cstdint>

#include "engine/core/Runtime.h"

namespace Engine {

/// The frame clock. Its values stand still within a frame. Game time is real time multiplied by the time scale.
class Time {
public:
    /// A stall counts as no more than this many seconds, so that nothing on screen jumps to its end.
    static constexpr float kMaxDeltaTime = 1.0F / 3;

    /// Seconds of game time since launch.
    static double Now() { return Get().now; }
    static float DeltaTime() { return Get().delta; }
    /// The frame time averaged over the last few frames.
    static float SmoothDeltaTime() { return Get().smoothDelta; }

    /// Seconds of real time since launch, stalls included.
    static double UnscaledNow() { return Get().unscaledNow; }
    static float UnscaledDeltaTime() { return Get().unscaledDelta; }

    /// The number of frames begun.
    static int64_t FrameCount() { return Get().frameCount; }

    static float TimeScale() { return Get().scale; }
    /// Takes effect with the next frame. Time never runs backwards.
    static void SetTimeScale(float scale) { Get().scale = scale > 0 ? scale : 0; }

    static void BeginFrame(double realSeconds);

private:
    struct State {
        double now = 0;
        double unscaledNow = 0;
        float delta = 0;
        float smoothDelta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        int64_t frameCount = 0;
    };

    static State& Get() { return Runtime::Get<State>(); }
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Motion.h"
#include "engine/animation/Tween.h"

namespace Engine {

/// What stands behind the handle of a tween or a sequence. `TweenRunner` reuses one only when no callback is
/// running, so a callback can end it but never pull it from under a call.
class TweenState {
public:
    struct Settings {
        TweenKey key;
        double delay = 0;
        Ease ease = Ease::OutQuad;
        float overshoot = kDefaultOvershoot;
        Action onUpdate;
        Action onComplete;
        Action onKill;
    };

    void Start(Motion motion, float duration);
    /// Lets go of the closures, but keeps its memory for the next use.
    void Clear();

    bool IsActive() const { return m_Play.isActive; }
    /// A sequence holds on to its parts until it ends, even to those that have ended.
    bool IsPart() const { return m_Sequence != nullptr; }

    void Advance(float seconds);
    void Complete();
    void Kill();

    void SetLoops(int count, LoopType type);
    void Append(TweenState& part);
    void Join(TweenState& part);
    void AppendInterval(float seconds);

    Settings settings;

private:
    struct Part {
        TweenState* state;
        double startTime;
    };

    struct Playback {
        /// Of one loop.
        double duration = 0;
        int loopCount = 1;
        LoopType loopType = LoopType::Restart;
        double joinTime = 0;

        double elapsed = 0;
        int64_t loop = 0;
        double loopStartTime = 0;

        bool isActive = false;
        bool hasBegun = false;
        bool isAtEnd = false;
        bool isStepping = false;
        bool isCompleting = false;
    };

    double LoopLength() const;
    bool IsInLastLoop() const;
    void Add(TweenState& part, double startTime);
    TweenState& Whole() { return m_Sequence ? *m_Sequence : *this; }

    /// Brings it to `time` seconds after its start, with all the callbacks on the way.
    void PlayTo(double time);
    void GuardedPlayTo(double time);
    void Step(double time);
    /// These count the time from the end of the delay, and say whether the end is reached.
    bool SeekMotion(double time);
    bool SeekParts(double time);
    void Finish();
    void Rewind();

    Motion m_Motion;
    Playback m_Play;
    TweenState* m_Sequence = nullptr;
    /// In the order of their start times.
    std::vector<Part> m_Parts;
};

}  // namespace Engine

#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/content/Codec.h"

namespace Engine {

/// A point that a curve passes through, with its slopes on either side in value per unit of time.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// A value over time: a cubic curve through keyframes, or one of the standard easings from (0, 0) to (1, 1).
/// Curves of the same content are equal.
class AnimationCurve {
public:
    /// Zero at all times.
    AnimationCurve() = default;
    explicit AnimationCurve(Ease ease) : m_Ease(ease) {}
    /// Throws `std::invalid_argument` unless each key is later than the one before.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Before its first key and after its last, the curve stays level.
    float Evaluate(float time) const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::optional<Ease> m_Ease;
    std::vector<Keyframe> m_Keys;
};

/// The name of an easing, or a list of keys: [time, value], [time, value, slope] or [time, value, in, out].
template <>
struct Codec<AnimationCurve> : PlainCodec<AnimationCurve> {
    static void Read(const ContentValue& value, AnimationCurve& out);
};

}  // namespace Engine

#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Animations {

/// The base of the ways to mix two values.
class Lerper {
public:
    virtual ~Lerper() = default;
};

/// Mixes two values of one type: `t` 0 gives `a`, 1 gives `b`.
template <class T>
class LerperOf : public Lerper {
public:
    virtual T Lerp(const T& a, const T& b, float t) const = 0;
};

/// Goes on past either end for a `t` outside 0..1, which is what lets an easing overshoot.
template <class T>
class LinearLerper final : public LerperOf<T> {
public:
    T Lerp(const T& a, const T& b, float t) const override { return LerpUnclamped(a, b, t); }
};

using FloatLerper = LinearLerper<float>;
using DoubleLerper = LinearLerper<double>;
using Vector2Lerper = LinearLerper<Vec2>;
using Vector3Lerper = LinearLerper<Vec3>;
using ColorLerper = LinearLerper<Color>;

/// Stops at either end.
class QuaternionLerper final : public LerperOf<Quat> {
public:
    Quat Lerp(const Quat& a, const Quat& b, float t) const override { return Slerp(a, b, t); }
};

}  // namespace OrrinCommon::inline Animations

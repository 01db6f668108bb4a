#pragma once

#include <functional>
#include <utility>

#include "engine/animation/AnimationCurve.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Animations {

/// An easing: it turns an animation's progress into how far its value has come.
class Interpolator {
public:
    /// `function` holds values only, since it lives as long as any animation that uses it.
    explicit Interpolator(std::function<float(float)> function) : m_Function(std::move(function)) {}
    explicit Interpolator(AnimationCurve curve);

    static Interpolator Linear();
    /// t to the power of twice `factor`.
    static Interpolator Accelerate(float factor);
    static Interpolator Decelerate(float factor);
    static Interpolator SmoothCos();
    static Interpolator Smooth();
    /// Fast, a pause in the middle, and fast again.
    static Interpolator Hesitate();
    /// Arrives early and bounces back three times. It ends a hair above 1.
    static Interpolator Bounce();
    static Interpolator FromCurve(AnimationCurve curve) { return Interpolator(std::move(curve)); }

    float Interpolate(float t) const { return m_Function(t); }

private:
    std::function<float(float)> m_Function;
};

}  // namespace OrrinCommon::inline Animations

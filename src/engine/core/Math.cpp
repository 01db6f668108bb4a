/*
 * Vector, rotation and smoothing helpers on top of glm. The rotation functions share one
 * convention: x is right, y is up and z is forward. ToEuler relies on the order in which FromEuler
 * multiplies its turns, so the two must change together.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

}  // namespace

bool Approximately(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6F;
    // The tolerance scales with the larger number, so nothing but 0 itself is approximately 0.
    return std::abs(a - b) <= kRelativeTolerance * std::max(std::abs(a), std::abs(b));
}

Vec3 Normalized(const Vec3& vector) {
    constexpr float kShortest = 1e-5F;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec3(0);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime) {
    constexpr float kShortestSmoothTime = 1e-4F;
    // This is the exact solution of a critically damped spring, not a step-by-step estimate. From
    // 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5, stiffness is 2, decay 0.368 and
    // newOffset -7.36, which gives 2.64 and a velocity of 7.36.
    const float stiffness = 2 / std::max(smoothTime, kShortestSmoothTime);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = current - target;
    const Vec3 travel = (velocity + stiffness * offset) * deltaTime;
    const Vec3 newOffset = (offset + travel) * decay;

    // A negative dot product means that the step ended beyond the target; it then stops there with
    // no velocity left.
    const bool overshoots = glm::dot(offset, newOffset) < 0;
    velocity = overshoots ? Vec3(0) : (velocity - stiffness * travel) * decay;
    return overshoots ? target : target + newOffset;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    Vec3 velocityAlongX = kRight * velocity;
    const Vec3 result = SmoothDamp(kRight * current, kRight * target, velocityAlongX, smoothTime, deltaTime);
    velocity = velocityAlongX.x;
    return result.x;
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first, hence z, then x, then y.
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    constexpr float kPole = 0.999999F;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // glm indexes by column, then row. Rounding can push the sine just past 1, where asin would
    // give not a number.
    const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
    // Looking straight up or down, y and z turn about the same axis, and y takes all of it.
    if (std::abs(sinX) > kPole) return glm::degrees(Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0));
    return glm::degrees(Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(Normalized(up), z));
    // The cross product vanishes when up is zero or parallel to forward. World up is tried next,
    // and if forward is itself vertical, x falls back to world right.
    if (x == Vec3(0)) x = Normalized(glm::cross(kUp, z));
    if (x == Vec3(0)) x = kRight;
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Trs(const Vec3& translation, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(translation, 1)};
}

}  // namespace Engine

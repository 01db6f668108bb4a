#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Not a number counts as 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, from 0 to 1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Truncates towards zero. A value out of range gives the nearest bound, and not a number gives 0.
template <std::integral Integer = int>
constexpr Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// A half goes to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

/// Whether two numbers are equal but for rounding.
bool Approximately(float a, float b);

/// The vector scaled to length 1, or zero when it is too short to have a direction.
Vec3 Normalized(const Vec3& vector);

/// Moves `current` towards `target` like a critically damped spring that arrives in about `smoothTime` seconds and
/// never overshoots. The caller keeps `velocity` from one call to the next.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The rotation by these angles in degrees: about z first, then x, then y. A positive z turns anticlockwise on screen.
Quat FromEuler(const Vec3& degrees);
/// The inverse of `FromEuler`, each angle from -180 to 180.
Vec3 ToEuler(const Quat& rotation);

/// The rotation that turns +z to `forward` and +y as close to `up` as it can; none when `forward` is zero.
Quat LookRotation(const Vec3& forward, const Vec3& up = {0, 1, 0});

/// Turns along the shorter arc, with `t` clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);

/// The matrix that scales, then rotates, then translates.
Mat4 Trs(const Vec3& translation, const Quat& rotation, const Vec3& scale);

/// An upright rectangle, given by its bottom-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return PointAt({0.5F, 0.5F}); }
    /// The point at these fractions of the width and the height.
    Vec2 PointAt(Vec2 fraction) const { return Min() + Size() * fraction; }

    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> Corners() const { return {Min(), Vec2(x, y + height), Max(), Vec2(x + width, y)}; }
    bool IsEmpty() const { return !(width > 0 && height > 0); }
    /// The left and bottom edges count as inside, so that rectangles which touch share no point.
    bool Contains(Vec2 point) const { return point.x >= x && point.y >= y && point.x < Max().x && point.y < Max().y; }
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return Between(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const Insets&, const Insets&) = default;
};

}  // namespace Engine

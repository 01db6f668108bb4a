/*
 * Builds new colours and vectors from old ones and leaves the argument untouched, so a caller has
 * to store the result. The plain forms replace the named parts, while the relative forms add to
 * them. Vec2 and Vec3 share the names WithX and WithY, and the type of the argument picks the
 * overload.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "framework/Framework.h"

/// Copies of colours and vectors with one part changed.
namespace OrrinCommon::Helpers {

constexpr Color WithRed(const Color& color, float red) {
    return {red, color.g, color.b, color.a};
}
constexpr Color WithGreen(const Color& color, float green) {
    return {color.r, green, color.b, color.a};
}
constexpr Color WithBlue(const Color& color, float blue) {
    return {color.r, color.g, blue, color.a};
}
constexpr Color WithAlpha(const Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}
// Red, green and blue stay, so a fade between this and the opaque colour changes nothing but
// alpha.
constexpr Color AsTransparent(const Color& color) {
    return WithAlpha(color, 0);
}
constexpr Color AsOpaque(const Color& color) {
    return WithAlpha(color, 1);
}

inline Vec2 WithX(Vec2 vector, float x) {
    return {x, vector.y};
}
inline Vec2 WithY(Vec2 vector, float y) {
    return {vector.x, y};
}

inline Vec3 WithX(const Vec3& vector, float x) {
    return {x, vector.y, vector.z};
}
inline Vec3 WithY(const Vec3& vector, float y) {
    return {vector.x, y, vector.z};
}
inline Vec3 WithZ(const Vec3& vector, float z) {
    return {vector.x, vector.y, z};
}
inline Vec3 WithXY(const Vec3& vector, float x, float y) {
    return {x, y, vector.z};
}
inline Vec3 WithXZ(const Vec3& vector, float x, float z) {
    return {x, vector.y, z};
}
inline Vec3 WithYZ(const Vec3& vector, float y, float z) {
    return {vector.x, y, z};
}

// Adding zero leaves the other parts as they were: (1, 2, 3) with 4 gives (5, 2, 3).
inline Vec3 WithXRelative(const Vec3& vector, float x) {
    return vector + Vec3(x, 0, 0);
}
inline Vec3 WithYRelative(const Vec3& vector, float y) {
    return vector + Vec3(0, y, 0);
}
inline Vec3 WithZRelative(const Vec3& vector, float z) {
    return vector + Vec3(0, 0, z);
}
inline Vec3 WithXYRelative(const Vec3& vector, float x, float y) {
    return vector + Vec3(x, y, 0);
}
inline Vec3 WithXZRelative(const Vec3& vector, float x, float z) {
    return vector + Vec3(x, 0, z);
}
inline Vec3 WithYZRelative(const Vec3& vector, float y, float z) {
    return vector + Vec3(0, y, z);
}

/// A vector without a direction stays zero.
inline Vec3 WithLength(const Vec3& vector, float length) {
    // Normalising first makes the old length irrelevant: (3, 0, 4) with length 10 gives (6, 0, 8).
    // A negative length reverses the direction.
    return Normalized(vector) * length;
}

/// A zero gives the infinity of its sign.
inline Vec3 Reciprocal(const Vec3& vector) {
    // Divides part by part: (2, 4, 0.5) gives (0.5, 0.25, 2).
    return 1.0F / vector;
}

}  // namespace OrrinCommon::Helpers

#pragma once

#include <cstdint>
#include <variant>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

/// Straight to a value, which it hits exactly.
template <class T>
struct LinePath {
    using Value = T;
    T At(const T& start, float progress) const { return progress == 1 ? end : LerpUnclamped(start, end, progress); }

    T end;
};

/// To three angles in degrees, each the shorter way round.
struct TurnPath {
    using Value = Vec3;
    Vec3 At(const Vec3& start, float progress) const;

    Vec3 end;
};

/// To and fro about the start, and back to it.
struct SwingPath {
    using Value = Vec3;
    Vec3 At(const Vec3& start, float progress) const;
    /// The offset at which a swing turns round. Swings count from 1, and before and after them is rest.
    Vec3 Peak(int swing) const;

    Vec3 strength;
    int swingCount = 1;
    /// The share of the strength that the swings to the far side get.
    float backswing = 1;
    /// By up to how many degrees a swing strays from its axis, which shortens it.
    float randomness = 0;
    bool fadesOut = true;
    uint64_t seed = 0;
};

/// A path, and the value that is moved along it.
template <class Path>
struct MotionAlong {
    using Value = typename Path::Value;

    /// Without one, `start` is taken as it is.
    Callback<Value()> get;
    Callback<void(Value)> set;
    Path path;
    Value start{};
};

/// What a tween does to the world; sequences and their callbacks do nothing of their own. The kinds are listed so that
/// any of them fits into a pooled tween without an allocation.
using Motion = std::variant<std::monostate, MotionAlong<LinePath<float>>, MotionAlong<LinePath<Vec2>>,
                            MotionAlong<LinePath<Vec3>>, MotionAlong<LinePath<Vec4>>, MotionAlong<LinePath<Color>>,
                            MotionAlong<TurnPath>, MotionAlong<SwingPath>>;

/// Whether the owner of its getter or of its setter is gone.
bool IsOrphaned(const Motion& motion);
void ReadStart(Motion& motion);
void Apply(const Motion& motion, float progress);

}  // namespace Engine

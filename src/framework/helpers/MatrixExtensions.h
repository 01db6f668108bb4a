#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "framework/Framework.h"

/// Takes apart a matrix that scales, rotates and translates.
namespace OrrinCommon::MatrixExtensions {

inline Vec3 ExtractPosition(const Mat4& matrix) {
    return matrix[3];
}

inline Quat ExtractRotation(const Mat4& matrix) {
    return LookRotation(matrix[2], matrix[1]);
}

/// The lengths of the first three columns, their bottom row included. A mirroring is lost.
inline Vec3 ExtractScale(const Mat4& matrix) {
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

}  // namespace OrrinCommon::MatrixExtensions

namespace OrrinCommon::TransformExtensions {

/// The matrix gives the position and the rotation in the world, but the local scale.
inline void FromMatrix(Transform& transform, const Mat4& matrix) {
    transform.SetLocalScale(MatrixExtensions::ExtractScale(matrix));
    transform.SetPosition(MatrixExtensions::ExtractPosition(matrix));
    transform.SetRotation(MatrixExtensions::ExtractRotation(matrix));
}

}  // namespace OrrinCommon::TransformExtensions

/*
 * Builds and logs a few transform matrices on request. `TestScale` also breaks its matrix down
 * into position, rotation and scale and writes them to its own transform, while `LogLocal2World`
 * only reads. Both operations become reachable through `Describe`.
 */
#include "board/developer/RectTest.h"

#include <string>

#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"

namespace BoardManagement::inline Core {
namespace {

constexpr float kTinyScale = 0.001F;

/// Row by row, as the matrix is read on paper.
std::string Format(const Mat4& matrix) {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        // GLM stores matrices by column, so the column index comes first and the row second.
        text += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", matrix[0][row], matrix[1][row], matrix[2][row],
                            matrix[3][row]);
    }
    return text;
}

Vec3 ScaleOf(const Mat4& matrix) {
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

// Dividing each axis by its length takes the scale out, as `quat_cast` expects a pure rotation. An
// axis of length zero keeps its identity column, which avoids a division by zero.
Quat RotationOf(const Mat4& matrix) {
    const Vec3 scale = ScaleOf(matrix);
    glm::mat3 turn(1);
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] > 0) turn[axis] = Vec3(matrix[axis]) / scale[axis];
    }
    return glm::quat_cast(turn);
}

}  // namespace

void RectTest::Describe(TypeInfo<RectTest>& type) {
    type.Field("a", &RectTest::a);
    type.Field("b", &RectTest::b);
    type.Field("c", &RectTest::c);
    type.Field("d", &RectTest::d);
    type.Field("e", &RectTest::e);
    type.Operation("TestScale", &RectTest::TestScale);
    type.Operation("LogLocal2World", &RectTest::LogLocal2World);
}

void RectTest::TestScale() {
    const Quat none(1, 0, 0, 0);
    // The inverse of a scale by 0.001 has 1 / 0.001 = 1000 on its diagonal.
    const Mat4 matrix = Trs(Vec3(0), none, Vec3(1)) * glm::inverse(Trs(Vec3(0), none, Vec3(kTinyScale)));
    Log::Message("{}", Format(matrix));
    Transform& own = GetTransform();
    own.SetPosition(Vec3(matrix[3]));
    own.SetRotation(RotationOf(matrix));
    own.SetLocalScale(ScaleOf(matrix));
}

void RectTest::LogLocal2World() {
    const Mat4& local = GetTransform().LocalToWorld();
    const Mat4& other = a->LocalToWorld();
    // With C = A⁻¹ · L, the product A · C gives L again, so the first and last logs should agree
    // up to rounding. `a` must be set, and its matrix invertible.
    const Mat4 conversion = glm::inverse(other) * local;
    Log::Message("l2w: {}", Format(local));
    Log::Message("conversion: {}", Format(conversion));
    Log::Message("l2w new : {}", Format(other * conversion));
}

}  // namespace BoardManagement::inline Core

/*
 * Calls the two methods of a small probe component and reads the matrices it logs. The scene puts
 * the probe at (10, 20) and the other node at (100, 50), so the expected numbers follow from these
 * positions.
 */
#include <gmock/gmock.h>

#include "board/BoardTest.h"
#include "board/developer/RectTest.h"

namespace BoardManagement {
namespace {

using Engine::LogLevel;

class RectTestTest : public BoardTest {
protected:
    void SetUp() override {
        AddScene(R"(
- name: Other
  rect: {position: [100, 50]}
- name: Probe
  rect: {position: [10, 20]}
  components: [RectTest: {a: /Other}])");
    }

    static RectTest& Probe() { return Get<RectTest>("Probe"); }
};

TEST_F(RectTestTest, ScalesItsNodeAThousandfoldAndLogsTheMatrix) {
    Probe().TestScale();
    const Transform& own = Probe().GetTransform();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(own.LocalScale()[axis], 1000, 0.001) << axis;
    // The node began at (10, 20), so TestScale also moves it to the origin.
    EXPECT_EQ(own.Position(), Vec3(0));
    // The end of the first row and the start of the second: a scale on the diagonal and nothing else.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "\t0.00000\t0.00000\t0.00000\n0.00000\t"), 1);
}

TEST_F(RectTestTest, LogsItsMatrixSeenFromItsFirstTransformAndTheWayBack) {
    Probe().LogLocal2World();
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "l2w: 1.00000\t0.00000\t0.00000\t10.00000\n"), 1);
    // Seen from the other node the probe is at 10 - 100 = -90; the way back gives -90 + 100 = 10
    // again.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "conversion: 1.00000\t0.00000\t0.00000\t-90.00000\n"), 1);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "l2w new : 1.00000\t0.00000\t0.00000\t10.00000\n"), 1);
}

}  // namespace
}  // namespace BoardManagement

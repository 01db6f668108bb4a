/*
 * Checks the easing formulas against worked numbers, then curves that CurveTest::Read builds from
 * YAML text. Read names the text Curve.yaml, and the error tests look for that name and the line
 * of the faulty key. A curve is written either as the name of an ease or as keys of time, value,
 * slope in and slope out.
 */
#include "engine/animation/AnimationCurve.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class CurveTest : public Testing::EngineTest {
protected:
    static AnimationCurve Read(std::string_view yaml) {
        const ContentNode node = ContentNode::Parse(yaml, "Curve.yaml");
        return ContentValue(node).As<AnimationCurve>();
    }
};

TEST(EaseTest, MatchesTheUsualFormulas) {
    // InBounce mirrors OutBounce, so the four bounce cases reach its four arcs: InBounce at 0.2 is
    // 1 - OutBounce(0.8) = 0.06.
    const struct {
        Ease ease;
        float t;
        float progress;
    } cases[] = {
        {Ease::Linear, 0.3F, 0.3F},          {Ease::InOutSine, 0.25F, 0.14645F}, {Ease::InQuad, 0.5F, 0.25F},
        {Ease::OutQuad, 0.5F, 0.75F},        {Ease::InOutCubic, 0.75F, 0.9375F}, {Ease::InQuart, 0.5F, 0.0625F},
        {Ease::OutQuint, 0.5F, 0.96875F},    {Ease::OutExpo, 0.2F, 0.75F},       {Ease::InCirc, 0.6F, 0.2F},
        {Ease::OutElastic, 0.15F, 1.35355F}, {Ease::OutBack, 0.5F, 1.0877F},     {Ease::OutBounce, 0.2F, 0.3025F},
        {Ease::OutBounce, 0.5F, 0.76563F},   {Ease::InBounce, 0.2F, 0.06F},      {Ease::InBounce, 0.05F, 0.01547F},
    };
    for (const auto& [ease, t, progress] : cases) EXPECT_NEAR(Eased(ease, t), progress, 1e-4) << EnumName(ease);
}

TEST_F(CurveTest, FollowsItsSlopesAndStaysLevelOutside) {
    // Slopes 2 and 6 fit t * t from 1 to 3; from 3 to 4 the line falls by 1, giving 9 - 0.25 =
    // 8.75.
    const AnimationCurve curve = Read("[[1, 1, 2], [3, 9, 6, -1], [4, 8, -1]]");
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5F), 1.5F * 1.5F);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.25F), 8.75F);
    EXPECT_EQ(curve.Evaluate(-5), 1);
    EXPECT_EQ(curve.Evaluate(5), 8);
    EXPECT_EQ(curve.Evaluate(NAN), 1);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_EQ(Read("InQuad").Evaluate(0.5F), 0.25F);
}

TEST_F(CurveTest, ComparesByContent) {
    // A lone slope serves both sides of its key, and a missing slope counts as 0.
    EXPECT_EQ(Read("[[0, 0], [1, 1, 2]]"), Read("[[0, 0, 0, 0], [1, 1, 2, 2]]"));
    EXPECT_NE(Read("[[0, 0], [1, 1, 2]]"), Read("[[0, 0], [1, 1]]"));
    EXPECT_NE(Read("InQuad"), Read("OutQuad"));
}

TEST_F(CurveTest, ReportsFaultyKeys) {
    EXPECT_THAT(ContentErrorOf([] { Read("- [0, 0]\n- [1]"); }), HasSubstr("Curve.yaml:2"));
    EXPECT_THAT(ContentErrorOf([] { Read("[[1, 0], [1, 1]]"); }), HasSubstr("later than the one before"));
}

}  // namespace
}  // namespace Engine

/*
 * Checks skeleton figures from content to drawn quads. The fixture writes one small figure, and
 * the tests play its clips on tracks, then read the positions and colours of the quads that Draw
 * puts in a list. Most timing tests use the height of the hand alone, because the clips slide and
 * sink move the body straight up or down at 100 units a second. The last test breaks the figure's
 * text in one place at a time and checks the reported line.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/content/Resources.h"
#include "engine/core/Graveyard.h"
#include "engine/graphics/DrawList.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;

constexpr std::string_view kFigure = R"(
SkeletonData:
  bones:
    - {name: body}
    - {name: arm, parent: body, position: [100, 0]}
  slots:
    - {name: hand, bone: arm, sprite: icons/cup, size: [20, 10], offset: [10, 0]}
    - {name: spark, bone: body}
  clips:
    - name: slide
      bones: [{bone: body, position: [[0, 0], [1, [0, 100]]]}]
    - name: sink
      bones: [{bone: body, position: [[0, 0], [2, [0, -200]]]}]
    - name: flourish
      duration: 3
      bones: [{bone: body, rotation: [[0, 0], [1, 360, InQuad]], scale: [[0.25, 2]]}]
      slots:
        - {slot: hand, color: [[0, "#FF0000"]], alpha: [[0, 1], [1, 0]]}
        - {slot: spark, sprite: [[0.4, icons/gold], [0.6, ~]]}
)";

class SkeletonTest : public Testing::EngineTest {
protected:
    SkeletonTest() { WriteContent("data/Figure.yaml", kFigure); }

    static SkeletonGraphic& Add(const std::string& fields = "") {
        AddScene("- {name: Figure, components: [SkeletonGraphic: {skeleton: Figure, " + fields + "}]}");
        return Get<SkeletonGraphic>("Figure");
    }

    static std::vector<DrawnQuad> Quads(const Color& tint = Color::White()) {
        DrawList list;
        Get<SkeletonGraphic>("Figure").Draw(list, tint);
        return list.Quads();
    }

    // The hand is the first slot and so the first quad. Its height equals that of the body as long
    // as no clip turns or scales it.
    static int HandHeight() { return RoundToInt(Quads().at(0).Bounds().Center().y); }
};

TEST_F(SkeletonTest, DrawsKeyedSlotsOnTheirBones) {
    SkeletonGraphic& figure = Add("startingClip: flourish");
    // The written duration outlasts the last key at 1 s; without one, as for sink, the last key
    // sets the length.
    EXPECT_EQ(figure.FindClip("flourish")->duration, 3);
    EXPECT_EQ(figure.FindClip("sink")->duration, 2);
    ASSERT_EQ(Quads().size(), 1);
    // The arm at 100 plus the offset of 10 puts the centre at x = 110, so a quad 20 wide starts at
    // 100.
    EXPECT_EQ(Quads()[0].Bounds(), (Rect{100, -5, 20, 10}));

    Play(0.5);
    const std::vector<DrawnQuad> quads = Quads({1, 1, 1, 0.5F});
    ASSERT_EQ(quads.size(), 2);
    // InQuad makes half the time a quarter of the turn, 90 degrees. The centre (110, 0), doubled
    // and turned, is (0, 220), and the doubled size of 40 x 20 stands upright.
    EXPECT_LT(glm::distance(quads[0].Bounds().Min(), Vec2(-10, 200)), 0.01);
    EXPECT_LT(glm::distance(quads[0].Bounds().Max(), Vec2(10, 240)), 0.01);
    EXPECT_EQ(quads[0].paint.color.g, 0);
    // The slot's alpha of 0.5 is multiplied by the tint's 0.5.
    EXPECT_NEAR(quads[0].paint.color.a, 0.25, 0.01);
    EXPECT_EQ(quads[1].uvs[0], Resources::Load<Sprite>("icons/gold")->Uv().Min());

    // At 0.7 s the empty sprite key at 0.6 has taken the spark away again.
    Play(0.2);
    EXPECT_EQ(Quads().size(), 1);
}

TEST_F(SkeletonTest, QueuedClipsFollowAtTheEndOfAClipOrOfItsLoop) {
    SkeletonGraphic& figure = Add();
    // At double speed sink takes 1 s, so after 2.25 s slide is 0.25 into its second loop.
    figure.QueueClip(0, "sink", false).SetTimeScale(2);
    figure.QueueClip(0, "slide", true);
    Play(2.25);
    EXPECT_EQ(HandHeight(), 25);

    figure.QueueClip(0, "sink", false);
    Play(0.5);
    EXPECT_EQ(HandHeight(), 75);
    // The loop had 0.25 s left; sink then plays for 0.25 s at normal speed. Once finished, it
    // holds its last pose at -200.
    Play(0.5);
    EXPECT_EQ(HandHeight(), -25);
    Play(3);
    EXPECT_EQ(HandHeight(), -200);
}

TEST_F(SkeletonTest, ADelayCountsFromTheStartOfTheClipBefore) {
    SkeletonGraphic& figure = Add();
    figure.QueueClip(0, "sink", false, 1);
    // Sink starts at 1 s and slide 1 s after that, cutting sink off halfway.
    figure.QueueClip(0, "slide", true, 1);
    Play(0.5);
    EXPECT_EQ(figure.CurrentClip(0), nullptr);
    Play(1);
    EXPECT_EQ(HandHeight(), -50);
    Play(5.25);
    EXPECT_EQ(HandHeight(), 75);

    // Slide began 4.75 s ago, so the delay has already passed and sink starts at once instead of
    // waiting for the loop to end.
    figure.QueueClip(0, "sink", false, 1);
    Play(0.25);
    EXPECT_EQ(HandHeight(), -25);
}

TEST_F(SkeletonTest, AHigherTrackWinsUntilItIsCleared) {
    SkeletonGraphic& figure = Add("startingClip: flourish");
    figure.SetClip(1, "sink", false);
    figure.SetClip(0, "slide", false);
    Play(0.5);
    EXPECT_EQ(HandHeight(), -50);
    // Slide kept running underneath, so its pose at 0.5 s shows immediately.
    figure.ClearTrack(1);
    EXPECT_EQ(HandHeight(), 50);

    // A disabled figure stands still in time.
    figure.SetEnabled(false);
    Play(0.25);
    EXPECT_EQ(HandHeight(), 50);
    EXPECT_THROW(figure.SetClip(0, "dance", false), std::invalid_argument);
    EXPECT_THROW(figure.SetClip(-1, "slide", false), std::out_of_range);

    figure.SetEnabled(true);
    Destroy(Node("Figure"));
    Step(2);
}

TEST_F(SkeletonTest, ReportsFaultsWithTheirPlace) {
    const struct {
        std::string right;
        std::string wrong;
        std::string place;
        std::string complaint;
    } cases[] = {
        {"parent: body", "parent: arm", "Figure.yaml:5", "listed before"},
        {"bone: arm", "bone: leg", "Figure.yaml:7", "no bone 'leg'"},
        {"bone: arm, ", "", "Figure.yaml:", "name of a bone is missing"},
        {"name: sink", "name: slide", "Figure.yaml:12", "two clips are named 'slide'"},
        {"[1, 360, InQuad]", "[1]", "Figure.yaml:16", "[time, value]"},
        {"slot: spark", "slot: flash", "Figure.yaml:19", "no slot 'flash'"},
        {"[0.6, ~]", "[0.3, ~]", "Figure.yaml:19", "must rise"},
        {"name: slide", "name: glide", "Test.yaml:1", "has no clip 'slide'"},
    };
    // The text to be replaced must occur in the figure, or replace throws out_of_range. In the
    // last case the figure itself is sound and the scene asks for a clip it lacks, so the scene's
    // file is named.
    for (const auto& [right, wrong, place, complaint] : cases) {
        std::string yaml(kFigure);
        WriteContent("data/Figure.yaml", yaml.replace(yaml.find(right), right.size(), wrong));
        Relaunch();
        EXPECT_THAT(ContentErrorOf([] { Add("startingClip: slide"); }),
                    testing::AllOf(HasSubstr(place), HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace Engine

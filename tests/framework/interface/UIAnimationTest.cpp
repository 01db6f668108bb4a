/*
 * Loads small scenes with animated nodes, calls their fades and reads scale, position or alpha
 * after a stretch of played time. An animation takes the state its node was authored with as the
 * shown one and hides the node on creation, unless it is told to start visible. Most cases use a
 * linear curve of one second, so the expected values are plain fractions of the distance. The last
 * tests put animations into groups, which pass a fade on to their members.
 */
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "framework/FrameworkTest.h"
#include "framework/interface/ScaleAnim.h"
#include "framework/interface/UIAlphaAnim.h"
#include "framework/interface/UIAnimGroup.h"
#include "framework/interface/UITranslateAnim.h"

namespace OrrinCommon {
namespace {

constexpr float kTolerance = 0.001F;

class UIAnimationTest : public FrameworkTest<> {
protected:
    /// One that takes a second at an even pace, on a node that is shown at x = 100, scale 2 and alpha 0.8.
    template <class T>
    static T& Add(std::string_view fields) {
        // Doubled braces are literal for fmt. The extra fields come last, since an empty string
        // then leaves only a trailing comma, which YAML allows.
        AddScene(fmt::format(R"(
- name: A
  rect: {{position: [100, 0], scale: 2}}
  components: [Image: {{color: [1, 1, 1, 0.8]}}, {}: {{duration: 1, curve: Linear, {}}}]
)",
                             TypeOf<T>().Name(), fields));
        return Get<T>("A");
    }

    static float Scale(const SceneNode& node = Node("A")) { return node.GetTransform().LocalScale().x; }
    static float X(std::string_view path = "A") { return Node(path).GetTransform().AnchoredPosition().x; }
    static float Alpha() { return Get<Image>("A").GetColor().a; }
};

TEST_F(UIAnimationTest, AScaleStartsFromItsFixedEndAndAReplacedOneNeverCompletes) {
    auto& anim = Add<ScaleAnim>("outScale: 1, delay: 5");
    int completions = 0;
    const Action count = Unowned([&] { ++completions; });
    EXPECT_EQ(Scale(), 1);

    anim.FadeOutAndDo(count);
    Play(0.25);
    // A hide starts from the shown scale 2 and heads for 1, so a quarter of a second gives 1.75.
    // The delay of 5 does not hold it back.
    EXPECT_NEAR(Scale(), 1.75, kTolerance);
    // The show jumps to its own start, 1, instead of going on from 1.75, and the replaced hide
    // drops its completion.
    anim.Fade(true);
    EXPECT_EQ(Scale(), 1);
    Play(2);
    EXPECT_EQ(Scale(), 2);
    EXPECT_EQ(completions, 0);

    anim.FadeInAndDo(count);
    Play(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(UIAnimationTest, TheShownValueIsKnownToAClonedAndToAnAddedAnimation) {
    // The original is already hidden at scale 0 when it is cloned, so the clone can only reach 2
    // if the shown value is copied along with it.
    ScaleAnim& clone = Instantiate(Add<ScaleAnim>(""));
    SceneNode& made = SceneNode::Create("Made");
    // The scale has to be set before the component is added, because adding it records 3 as shown
    // and hides the node at once.
    made.GetTransform().SetLocalScale(Vec3(3));
    auto& added = made.AddComponent<ScaleAnim>();
    EXPECT_EQ(Scale(made), 0);

    clone.FadeIn();
    added.FadeIn();
    Play(2);
    EXPECT_EQ(Scale(clone.Node()), 2);
    EXPECT_EQ(Scale(made), 3);
    EXPECT_EQ(Scale(), 0);
}

TEST_F(UIAnimationTest, ADelayedColourShowOverridesAHideThatCameMeanwhile) {
    auto& anim = Add<UIAlphaAnim>("delay: 0.2");
    anim.FadeIn();
    Play(0.1);
    EXPECT_EQ(Alpha(), 0);
    anim.FadeOut();
    // The hide begins at the shown alpha, not at the current 0. The show, still waiting, starts
    // 0.1 seconds later and has the last word.
    EXPECT_FLOAT_EQ(Alpha(), 0.8F);
    Play(2);
    EXPECT_FLOAT_EQ(Alpha(), 0.8F);
}

TEST_F(UIAnimationTest, AShowStartsInTheCallUnlessItsDelayIsZeroOrMoreAndMayRunInRealTime) {
    Time::SetTimeScale(0);
    const struct {
        const char* fields;
        float atOnce;
        float halfway;
    } cases[] = {{"", 0, 0}, {"unscaledTime: true", 0, 0.4F}, {"delay: 0, useUnscaledTime: true", 0.8F, 0.4F}};

    // With time standing still, the first case stays at its start. A delay of 0 still takes the
    // waiting path, so the third case keeps 0.8 right after the call; half of 0.8 is 0.4.
    for (const auto& [fields, atOnce, halfway] : cases) {
        Add<UIAlphaAnim>(fmt::format("initiallyVisible: true, {}", fields)).FadeIn();
        EXPECT_FLOAT_EQ(Alpha(), atOnce) << fields;
        Play(0.5);
        EXPECT_NEAR(Alpha(), halfway, kTolerance) << fields;
        // Frees the name, so that the next round finds its own node under "A".
        Node("A").SetName("Done");
    }
}

TEST_F(UIAnimationTest, ASlideTurnsBackFromWhereItIs) {
    auto& anim = Add<UITranslateAnim>("inPos: [200, 0], offset: [-400, 0]");
    // The hidden place is inPos plus offset: 200 - 400 = -200. Halfway in is 0, and halfway from
    // there back to -200 is -100.
    EXPECT_EQ(X(), -200);
    anim.FadeIn();
    Play(0.5);
    anim.FadeOut();
    EXPECT_NEAR(X(), 0, kTolerance);
    Play(0.5);
    EXPECT_NEAR(X(), -100, kTolerance);
}

TEST_F(UIAnimationTest, ADelayedSlideIsCalledOffByAHideOrACancel) {
    auto& anim = Add<UITranslateAnim>("delay: 0.2, offset: [-400, 0]");
    for (const auto callOff : {&UITranslateAnim::FadeOut, &UITranslateAnim::Cancel}) {
        // Two shows are waiting here, and a single call must stop both; -300 is the hidden place,
        // 100 - 400.
        anim.FadeIn();
        anim.FadeIn();
        Play(0.1);
        (anim.*callOff)();
        Play(2);
        EXPECT_EQ(X(), -300);
    }
    anim.FadeIn();
    Play(2);
    EXPECT_EQ(X(), 100);
}

TEST_F(UIAnimationTest, AGroupDrivesItsMembersItsCanvasAndTheGroupsItIncludes) {
    AddScene(R"(
- name: G
  components:
    - Canvas: {enabled: false}
    - UIAnimGroup: {onStart: true, animations: [./A], canvas: ., duration: 0.5,
                    includeChildrenGroups: true, childrenGroups: [./B]}
  children:
    - {name: A, components: [UITranslateAnim: {offset: [100, 0], duration: 0.2, curve: Linear}]}
    - {name: B, components: [ScaleAnim: {}, UIAnimGroup: {animations: [.], childrenGroups: [../C]}]}
    - {name: C, components: [ScaleAnim: {}, UIAnimGroup: {animations: [.]}]}
)");
    auto& group = Get<UIAnimGroup>("G");
    const auto& canvas = Get<Canvas>("G");
    EXPECT_TRUE(canvas.Enabled());
    Play(0.1);
    EXPECT_NEAR(X("G/A"), 50, kTolerance) << "it was told to show before it was created";
    Play(0.4);
    EXPECT_EQ(Scale(Node("G/B")), 1);
    // G includes B, but B does not include its own child groups, so C stays hidden.
    EXPECT_EQ(Scale(Node("G/C")), 0);

    group.Fade(false);
    // The canvas waits for the group's 0.5 seconds. At 0.45 it is still on, and 0.1 later the wait
    // has run out in spite of the new show.
    Play(0.45);
    EXPECT_EQ(X("G/A"), 100);
    EXPECT_EQ(Scale(Node("G/B")), 0);
    EXPECT_TRUE(canvas.Enabled());
    group.Fade(true);
    Play(0.1);
    EXPECT_FALSE(canvas.Enabled()) << "a show does not call off the wait of a hide";
}

TEST_F(UIAnimationTest, GroupsThatIncludeEachOtherAreAFaultOfTheContent) {
    const auto load = [] {
        AddScene(R"(
- {name: A, components: [UIAnimGroup: {includeChildrenGroups: true, childrenGroups: [/B]}]}
- {name: B, components: [UIAnimGroup: {includeChildrenGroups: true, childrenGroups: [/C]}]}
- {name: C, components: [UIAnimGroup: {includeChildrenGroups: true, childrenGroups: [/B]}]}
)");
    };
    EXPECT_THAT(ContentErrorOf(load), testing::ContainsRegex("Test.yaml:3.*includes itself"));
}

}  // namespace
}  // namespace OrrinCommon

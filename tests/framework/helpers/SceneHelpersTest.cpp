#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/FrameworkTest.h"
#include "framework/helpers/ColliderExtensions.h"
#include "framework/helpers/Helpers.h"
#include "framework/helpers/InputUtility.h"
#include "framework/helpers/MatrixExtensions.h"
#include "framework/helpers/SceneNodeExtensions.h"
#include "framework/helpers/TextureUtility.h"
#include "framework/helpers/TransformSetters.h"
#include "support/GestureTest.h"
#include "support/Pictures.h"

namespace OrrinCommon {
namespace {

using namespace SceneNodeExtensions;
using testing::ElementsAre;
using Testing::kBlue;
using Testing::kGreen;
using Testing::kRed;
using Testing::Picture;

MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, expected) < 0.001F;
}

class SceneHelpersTest : public FrameworkTest<> {
protected:
    SceneHelpersTest() {
        AddScene(R"(
- name: Top
  rect: {position: [10, 20, 30], scale: [2, 2, 2]}
  components: [CanvasGroup]
  children:
    - {name: Off, active: false, components: [CanvasGroup, Image], children: [name: Leaf]}
    - {name: "On", components: [CanvasGroup]})");
    }
};

TEST_F(SceneHelpersTest, SettersChangeOnlyTheirPartInTheirOwnSpace) {
    Transform& transform = Node("Top/On").GetTransform();
    Helpers::SetPositionX(transform, 16);
    Helpers::AddPositionY(transform, 8);
    Helpers::SetLocalPositionZ(transform, 5);
    EXPECT_THAT(transform.LocalPosition(), IsAt(Vec3(3, 4, 5)));

    Helpers::SetScaleXZ(transform, 3, 4);
    Helpers::AddScaleY(transform, 5);
    EXPECT_EQ(transform.LocalScale(), Vec3(3, 6, 4));
}

TEST_F(SceneHelpersTest, AMatrixGivesTheWorldPlacementAndTheLocalScale) {
    Transform& transform = Node("Top/On").GetTransform();
    Mat4 matrix = Trs({1, 2, 3}, FromEuler({10, 20, 30}), {4, 5, 6});
    TransformExtensions::FromMatrix(transform, matrix);
    EXPECT_THAT(transform.Position(), IsAt(Vec3(1, 2, 3)));
    EXPECT_THAT(ToEuler(transform.Rotation()), IsAt(Vec3(10, 20, 30)));
    EXPECT_THAT(transform.LocalScale(), IsAt(Vec3(4, 5, 6)));

    matrix[0][3] = 3;
    EXPECT_THAT(MatrixExtensions::ExtractScale(matrix), IsAt(Vec3(5, 5, 6)));
}

TEST_F(SceneHelpersTest, SearchesSeeInactiveNodesOnlyWhenAsked) {
    EXPECT_FALSE(GCIC<Image>(Node("Top")));
    EXPECT_EQ(GC<CanvasGroup>(*GCIC<Image>(Node("Top"), true)), GCs<CanvasGroup>(Node("Top/Off")).at(0));
    EXPECT_EQ(GCsIC<CanvasGroup>(Node("Top")).size(), 2);
    EXPECT_EQ(GCsIC<CanvasGroup>(Node("Top"), true).size(), 3);
    EXPECT_EQ(GCIP<CanvasGroup>(Node("Top/Off/Leaf"))->Name(), "Top");
    EXPECT_EQ(GCIP<CanvasGroup>(Node("Top/Off/Leaf"), true)->Name(), "Off");
    EXPECT_EQ(GCsIP<CanvasGroup>(Node("Top/Off/Leaf"), true).size(), 2);
}

TEST_F(SceneHelpersTest, AChildAddedOnTheWayIsSeenByTheLazyWalkOnly) {
    Transform& top = Node("Top").GetTransform();
    std::vector<std::string> seen;
    ForEachChild(top, [&](Transform& child, int index) {
        seen.push_back(child.Name() + std::to_string(index));
        if (index == 0) CreateChild(top, "Third");
    });
    for (const Ref<Transform> child : Children(top)) {
        seen.push_back(child->Name());
        if (child->Name() == "Third") CreateChild(top, "Fourth");
    }
    EXPECT_THAT(seen, ElementsAre("Off0", "On1", "Off", "On", "Third", "Fourth"));
}

TEST_F(SceneHelpersTest, ANewChildStandsAtTheOriginOfTheWorld) {
    const Transform& child = CreateChild(Node("Top"), "New").GetTransform();
    EXPECT_THAT(child.LocalPosition(), IsAt(Vec3(-5, -10, -15)));
    EXPECT_THAT(child.LocalScale(), IsAt(Vec3(0.5F)));
}

TEST_F(SceneHelpersTest, ALayerReachesAllDescendantsOrNone) {
    SetLayer(Node("Top"), 3, true);
    SetLayer(Node("Top"), 4, false);
    EXPECT_EQ(Node("Top").Layer(), 4);
    EXPECT_EQ(Node("Top/On").Layer(), 3);
    EXPECT_EQ(Node("Top/Off/Leaf").Layer(), 3);
}

TEST_F(SceneHelpersTest, AColourChangeTooSmallToSeeIsIgnored) {
    auto& image = Get<Image>("Top/Off");
    Helpers::SetColor(image, {1, 0.995F, 1, 1});
    EXPECT_EQ(image.GetColor(), Color::White());
    const Color littleInEach{0.994F, 0.994F, 1, 0.994F};
    Helpers::SetColor(image, littleInEach);
    EXPECT_EQ(image.GetColor(), littleInEach);
}

TEST_F(SceneHelpersTest, TheScrollPositionOfAChildComesFromTheSettledLayout) {
    AddScene(R"(
- name: List
  components: [ScrollView: {content: ./View/Rows}]
  children:
    - name: View
      rect: {position: [7, 9]}
      children:
        - name: Rows
          rect: {size: [100, 300]}
          components: [VerticalLayoutGroup]
          children: [{name: Row$i, repeat: 3, rect: {size: [100, 100]}}])",
             "List");
    Step();
    SceneNode& row = Node("List/View/Rows/Row0");
    row.SetSiblingIndex(2);
    EXPECT_EQ(Helpers::GetPositionToBringChildIntoView(Get<ScrollView>("List"), row.GetTransform()), Vec2(-7, 91));
}

TEST_F(SceneHelpersTest, PixelsAreCopiedInFourChannelsAndReadIntoTheBottomLeft) {
    auto& target = Resources::Create<RenderTexture>(1, 2);
    target.SetPixels(Picture({{kRed}, {kGreen}}));
    auto& texture = Resources::Create<Texture>(Bitmap::Filled(2, 3, Bitmap::Format::Rgb, kBlue));

    TextureUtility::ReadRenderTexture(target, texture);
    EXPECT_EQ(TextureUtility::Copy(texture).Pixels(), Picture({{kBlue, kBlue}, {kRed, kBlue}, {kGreen, kBlue}}));
    EXPECT_THROW(TextureUtility::ReadRenderTexture(target, Resources::Create<Texture>(Picture({{kRed}}))),
                 std::out_of_range);
}

/// A box in the middle of the screen, whose right half a button covers.
class PointerHelpersTest : public Testing::GestureTest {
protected:
    static constexpr Vec2 kOnBox{500, 960};
    static constexpr Vec2 kOnButton{580, 960};
    static constexpr Vec2 kOnNothing{100, 100};

    PointerHelpersTest() {
        AddScene(R"(
- {name: Camera, components: [Camera: {fixedWidth: 1080}]}
- {name: Box, rect: {position: [0, 0, 999]}, components: [BoxCollider: {size: [200, 200, 1]}]}
- {name: Dispatcher, components: [InputDispatcher]}
- name: Ui
  components: [Canvas, GraphicRaycaster]
  children: [{name: Button, rect: {position: [50, 0], size: [100, 200]}, components: [Image, Button]}])");
    }

    /// The names of the queries that hold.
    static std::string Answers() {
        const auto& box = Get<Collider>("Box");
        std::string answers;
        if (InputUtility::GetMouseDown()) answers += " down";
        if (InputUtility::GetMouseHold()) answers += " hold";
        if (InputUtility::GetMouseUp()) answers += " up";
        if (ColliderExtensions::GetMouseDown(box)) answers += " box-down";
        if (ColliderExtensions::GetMouseHold(box)) answers += " box-hold";
        if (ColliderExtensions::GetMouseOver(box)) answers += " box-over";
        return answers;
    }
};

TEST_F(PointerHelpersTest, AGestureIsFollowedOverTheBoxAndTheInterface) {
    Press(kOnBox);
    EXPECT_EQ(Answers(), " down hold box-down box-hold box-over");
    Step();
    EXPECT_EQ(Answers(), " hold box-hold box-over");
    Release();
    Press(kOnButton);
    EXPECT_EQ(Answers(), " box-hold box-over");
    Release();
    EXPECT_EQ(Answers(), " up box-over");
    Press(kOnNothing);
    EXPECT_EQ(Answers(), " down hold");
}

TEST_F(PointerHelpersTest, APressNeedsADispatcherAndABoxMustBeWithinReach) {
    Node("Dispatcher").SetActive(false);
    Press(kOnBox);
    EXPECT_EQ(Answers(), " box-hold box-over");
    Helpers::AddPositionZ(Node("Box").GetTransform(), 2);
    EXPECT_EQ(Answers(), "");
}

}  // namespace
}  // namespace OrrinCommon

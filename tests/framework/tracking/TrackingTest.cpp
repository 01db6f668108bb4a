#include <string>
#include <utility>

#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/FrameworkTest.h"
#include "framework/tracking/CanvasWorldCameraSetter.h"
#include "framework/tracking/TransformTracker.h"
#include "framework/tracking/UIWorldPositionBinder.h"

namespace OrrinCommon {
namespace {

MATCHER_P(IsAt, expected, "") {
    *result_listener << fmt::format("is at ({}, {})", arg.x, arg.y);
    return glm::distance(Vec2(arg), expected) < 0.01F;
}

/// The pixels that a margin of 0.05 keeps from each edge of a screen 1080 wide.
constexpr float kMarginPixels = 54;

class TrackingTest : public FrameworkTest<> {
protected:
    /// A perspective camera at the origin, 90 degrees high, a cup for it to see, and a tag of 100 x 50 in the middle
    /// of the screen with these components.
    static void Open(const std::string& tagComponents) {
        AddScene(R"(
- {name: Camera, components: [Camera: {orthographic: false, fieldOfView: 90}]}
- {name: Cup, rect: {position: [0, 0, 2]}}
- name: Ui
  components: [Canvas: {}]
  children: [{name: Tag, rect: {size: [100, 50]}, components: [)" +
                 tagComponents + "]}]");
    }

    /// Where the tag is on the screen once the cup stands here.
    Vec3 TagFor(const Vec3& cup) {
        Node("Cup").GetTransform().SetPosition(cup);
        Step();
        return Node("Ui/Tag").GetTransform().Position();
    }

    static constexpr std::string_view kQuickTracker =
        "TransformTracker: {target: /Cup, useSmoothdamp: false, "
        "sharpness: 1000}";
};

TEST_F(TrackingTest, ATrackerKeepsTheSameMarginFromEveryEdgeAndFollowsWhatIsBehindToTheNearestEdge) {
    Open(std::string(kQuickTracker));
    const float right = 1080 - kMarginPixels;
    const float top = 1920 - kMarginPixels;
    EXPECT_THAT(TagFor({0.5F, 0.25F, 2}), IsAt(Vec2(540 + 240, 960 + 120)));
    EXPECT_THAT(TagFor({1000, 1000, 2}), IsAt(Vec2(right, top)));
    EXPECT_THAT(TagFor({-1000, -1000, 2}), IsAt(Vec2(kMarginPixels, kMarginPixels)));

    // Behind the camera, or too close in front, a thing is taken into the camera's plane, where it lies beyond the
    // edge on its own side; straight ahead in that plane is no direction, which goes to the top.
    EXPECT_THAT(TagFor({3, -2, -1}), IsAt(Vec2(right, kMarginPixels)));
    EXPECT_THAT(TagFor({-3, 0, 0.05F}), IsAt(Vec2(kMarginPixels, top)));
    EXPECT_THAT(TagFor({0.1F, 0.05F, 0.2F}), IsAt(Vec2(540 + 480, 960 + 240)));
}

TEST_F(TrackingTest, ATrackerShrinksTheElementWithDistanceAndGrowsItWithTheTargetsScale) {
    Open(std::string(kQuickTracker));
    EXPECT_EQ(Node("Ui/Tag").GetTransform().Size(), Vec2(100, 50));
    TagFor({0, 0, 2});
    EXPECT_EQ(Node("Ui/Tag").GetTransform().Size(), Vec2(50, 25));
    TagFor({0, 0, 4});
    EXPECT_EQ(Node("Ui/Tag").GetTransform().Size(), Vec2(25, 12.5F));
    Node("Cup").GetTransform().SetLocalScale({2, 1, 1});
    TagFor({0, 0, 4});
    EXPECT_EQ(Node("Ui/Tag").GetTransform().Size(), Vec2(50, 25));
}

TEST_F(TrackingTest, ATrackerSmoothsItsWayFromWhereTheElementWas) {
    Open("TransformTracker: {target: /Cup, viewportOffset: [0, 30, 0]}");
    const Vec3 first = TagFor({0.5F, 0, 2});
    EXPECT_GT(first.x, 540);
    EXPECT_LT(first.x, 540 + 240);
    EXPECT_FLOAT_EQ(first.y, 960 + 30);
    Play(2);
    EXPECT_THAT(Node("Ui/Tag").GetTransform().Position(), IsAt(Vec2(540 + 240, 960 + 30)));
}

TEST_F(TrackingTest, ASmoothTrackerGoesToTheNearestEdgeForWhatIsBehindAndComesBackWithIt) {
    Open("TransformTracker: {target: /Cup}");
    TagFor({3, -2, -1});
    Play(2);
    EXPECT_THAT(Node("Ui/Tag").GetTransform().Position(), IsAt(Vec2(1080 - kMarginPixels, kMarginPixels)));
    TagFor({0.5F, 0, 2});
    Play(2);
    EXPECT_THAT(Node("Ui/Tag").GetTransform().Position(), IsAt(Vec2(540 + 240, 960)));
}

TEST_F(TrackingTest, WhatIsBehindGoesToTheNearestEdgeWhicheverWayTheCameraIsTurned) {
    Open(std::string(kQuickTracker));
    Transform& camera = Node("Camera").GetTransform();
    for (const float turn : {30.0F, 120.0F, 200.0F, 290.0F}) {
        camera.SetRotation(FromEuler({turn / 3, turn, 0}));
        const Vec3 behindAndDownRight = camera.Right() * 3.0F - camera.Up() * 2.0F - camera.Forward();
        EXPECT_THAT(TagFor(behindAndDownRight), IsAt(Vec2(1080 - kMarginPixels, kMarginPixels))) << turn;
    }
}

TEST_F(TrackingTest, ATrackerWhoseSideMarginsOverlapKeepsToTheTopOfTheirRange) {
    Open("TransformTracker: {target: /Cup, useSmoothdamp: false, sharpness: 1000, margin: 0.6}");
    for (const float x : {-1000.0F, 0.0F, 1000.0F}) EXPECT_FLOAT_EQ(TagFor({x, 0, 2}).x, 0.4F * 1080) << x;
}

TEST_F(TrackingTest, ABinderEasesTowardsTheTargetWithNoMarginAtAll) {
    Open("UIWorldPositionBinder: {targetWorldTransform: /Cup, sharpness: 15}");
    // A quarter of the way in a frame of a sixtieth of a second.
    EXPECT_THAT(TagFor({0.5F, 0, 2}), IsAt(Vec2(540 + 60, 960)));
    Node("Cup").GetTransform().SetPosition({10, 0, 2});
    Play(2);
    EXPECT_THAT(Node("Ui/Tag").GetTransform().Position(), IsAt(Vec2(540 + 4800, 960)));
}

TEST_F(TrackingTest, ACanvasGetsTheMainCameraOrThatOfTheNodeItNames) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "Camera"}, {"Side", "Side"}, {"Plain", "none"}, {"Nobody", "Camera"}};
    for (const auto& [name, expected] : cases) {
        Relaunch();
        AddScene(R"(
- {name: Camera, components: [Camera: {}]}
- {name: Side, components: [Camera: {}]}
- {name: Plain}
- {name: Ui, components: [Canvas: {}, CanvasWorldCameraSetter: {canvas: ., overrideCameraName: ")" +
                 name + "\"}]}");
        Step();
        const Ref<Camera> camera = Get<Canvas>("Ui").WorldCamera();
        EXPECT_EQ(camera ? camera->Name() : "none", expected) << name;
    }
}

}  // namespace
}  // namespace OrrinCommon

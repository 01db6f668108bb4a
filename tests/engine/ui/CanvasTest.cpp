/*
 * Loads small scenes and checks which images the canvases draw, in what order, with what clip and
 * alpha, and which of them the pointer hits. Drawn collects the quads of one DrawCanvases call and
 * HitAt asks GraphicRaycaster at a screen point, so drawing and hitting can be compared for one
 * scene. Tests that load several scenes in a loop relaunch the engine before each, which keeps one
 * case from adding to the next. Hit points are given from kMiddle, the centre of a 1080 by 1920
 * screen.
 */
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/TypeInfo.h"
#include "engine/graphics/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{540, 960};

// Notes its bounds during creation, at a very low execution order, to show that the root canvas
// already has its size by then.
struct EarlyBird : SceneBehaviour {
    void OnCreate() override { bounds = GetTransform().WorldBounds(); }
    int ExecutionOrder() const override { return -1000; }
    Rect bounds;
};

// Replaces the scaling with nothing, so a canvas beside it should keep a scale of 1.
struct IdleScaler : CanvasScaler {
    void Handle() override {}
};

// Accepts points left of the screen's centre, so it refuses the point 100 to the right that the
// pointer cases use.
struct LeftHalfOnly : SceneBehaviour, IRaycastFilter {
    bool IsRaycastLocationValid(Vec2 point) const override { return point.x < kMiddle.x; }
};

class CanvasTest : public Testing::EngineTest {
protected:
    CanvasTest() : EngineTest([](TypeRegistry& types) { types.Add<EarlyBird, IdleScaler, LeftHalfOnly>(); }) {}

    static std::vector<DrawnQuad> Drawn() {
        DrawList list;
        DrawCanvases(list);
        return list.Quads();
    }

    /// The scenes tell their images apart by width.
    static std::vector<float> DrawnWidths() {
        std::vector<float> widths;
        for (const DrawnQuad& quad : Drawn()) widths.push_back(quad.Bounds().width);
        return widths;
    }

    static std::string HitAt(Vec2 point) {
        const Ref<Graphic> hit = GraphicRaycaster::TopmostAt(point);
        return hit ? hit->Name() : "nothing";
    }
};

TEST_F(CanvasTest, RootFillsTheScreenAtItsScaleBeforeOthersAreCreated) {
    m_Options.screen.height = 2400;
    // Each number is the corner's side on screen, 100 times the scale. A reference of 540 by 960
    // gives 1080 / 540 = 2. Matching the height gives 2400 / 1920 = 1.25. Halfway between a width
    // ratio of 1 and a height ratio of 4 comes 2, their geometric mean, not 2.5.
    const std::pair<std::string, float> cases[] = {
        {"Canvas: {}", 100},
        {"Canvas: {enabled: false}, CanvasScaler: {referenceResolution: [540, 960]}", 200},
        {"CanvasScaler: {match: 1}, Canvas: {}", 125},
        {"Canvas: {}, CanvasScaler: {referenceResolution: [1080, 600], match: 0.5}", 200},
        {"Canvas: {}, IdleScaler: {match: 1}", 100},
    };
    for (const auto& [components, side] : cases) {
        Relaunch();
        AddScene(R"(
- name: Ui
  children: [{name: Corner, rect: {anchor: top-right, size: [100, 100]}, components: [EarlyBird: {}, Canvas: {}]}]
  components: [)" +
                 components + "]");
        EXPECT_EQ(Get<EarlyBird>("Ui/Corner").bounds, (Rect{1080 - side, 2400 - side, side, side})) << components;
    }
}

TEST_F(CanvasTest, DrawsAndHitsBySortingOrderThenHierarchyAndHidesWithACanvas) {
    AddScene(R"(
- name: Front
  components: [Canvas: {sortingOrder: 5}, GraphicRaycaster: {}]
  children:
    - {name: Nested, rect: {size: [30, 30]}, components: [Canvas: {sortingOrder: 99}, Image: {}]}
    - {name: Last, rect: {size: [10, 10]}, components: [Image: {}]}
    - {name: Sunk, rect: {size: [70, 70]}, components: [Canvas: {sortingOrder: -1, overrideSorting: true}, Image: {}]}
- name: Back
  components: [Canvas: {}, GraphicRaycaster: {}]
  children:
    - {name: Floor, rect: {size: [50, 50]}, components: [Image: {}]}
    - {name: Off, rect: {size: [90, 90]}, components: [Image: {enabled: false}]}
    - {name: Asleep, active: false, rect: {size: [90, 90]}, components: [Image: {}]}
- {name: Stray, rect: {position: [540, 960], size: [90, 90]}, components: [Image: {}]}
)");
    // Sunk sorts itself at -1, Back is at 0 and Front at 5. Nested asks for 99 without
    // overrideSorting, so it stays in Front's order, before Last. The disabled image, the inactive
    // one and the one without a canvas are not drawn.
    EXPECT_THAT(DrawnWidths(), ElementsAre(70, 50, 30, 10));
    // Each step right leaves the smallest square behind: Last reaches 5 from the centre, Nested
    // 15, Floor 25 and Sunk 35.
    const std::pair<float, std::string> hits[] = {
        {0, "Last"}, {10, "Nested"}, {20, "Floor"}, {30, "Sunk"}, {40, "nothing"}};
    for (const auto& [x, name] : hits) EXPECT_EQ(HitAt(kMiddle + Vec2(x, 0)), name);

    Get<Canvas>("Front/Nested").SetEnabled(false);
    EXPECT_THAT(DrawnWidths(), ElementsAre(70, 50, 10));
    EXPECT_EQ(HitAt(kMiddle + Vec2(10, 0)), "Floor");

    // Sunk disappears too, as overriding the sorting does not free it from a disabled parent
    // canvas.
    Get<Canvas>("Front").SetEnabled(false);
    EXPECT_THAT(DrawnWidths(), ElementsAre(50));
    EXPECT_EQ(HitAt(kMiddle + Vec2(30, 0)), "nothing");
}

TEST_F(CanvasTest, ACanvasMadeAtRunTimeFitsIntoAClosedWindowAndTakesOverAGraphicInPlace) {
    AddScene(R"(
- name: Ui
  components: [Canvas: {}, GraphicRaycaster: {}]
  children:
    - {name: Window, rect: {position: [100, 0], size: [400, 400], scale: 0}}
    - {name: Item, rect: {size: [10, 10]}, components: [Image: {}]}
)");
    SceneNode& sheet = SceneNode::Create("Sheet");
    sheet.AddComponent<Canvas>();
    // The window's scale is still 0 here, so the sheet must get its size in local terms; its world
    // size tells nothing.
    sheet.SetParent(Node("Ui/Window"));
    sheet.GetTransform().SetAnchors(Vec2(0), Vec2(1));
    sheet.GetTransform().SetOffsets(Vec2(0), Vec2(0));
    Step();
    Node("Ui/Window").GetTransform().SetLocalScale(Vec3(1));
    // The window's centre is at 640, 960, and taking off half of 400 gives 440 and 760.
    EXPECT_EQ(sheet.GetTransform().WorldBounds(), (Rect{440, 760, 400, 400}));

    SceneNode& item = Node("Ui/Item");
    // The item changes canvas while the outer one is off: there, back and there again. It must
    // then be drawn once, with nothing left behind in the old canvas.
    for (SceneNode* parent : {&sheet, &Node("Ui"), &sheet}) {
        Get<Canvas>("Ui").SetEnabled(false);
        item.SetParent(parent);
        Get<Canvas>("Ui").SetEnabled(true);
        Step();
        EXPECT_THAT(DrawnWidths(), ElementsAre(10));
        EXPECT_EQ(HitAt(kMiddle), "Item");
    }
}

TEST_F(CanvasTest, GroupsAndClipsAddUpOnTheWayDown) {
    AddScene(R"(
- name: Ui
  components: [Canvas: {}, GraphicRaycaster: {}, CanvasGroup: {alpha: 0.5}]
  children:
    - name: Outer
      rect: {size: [100, 400]}
      components: [RectClip: {}]
      children:
        - {name: Free, rect: {size: [600, 600]}, components: [Image: {maskable: false}]}
        - {name: Inner, rect: {size: [400, 100]}, components: [RectClip: {}, CanvasGroup: {alpha: 0.4}, Image: {}]}
        - name: Above
          rect: {position: [0, 500], size: [10, 10]}
          components: [Canvas: {overrideSorting: true}, Image: {}]
)");
    const std::vector<DrawnQuad> quads = Drawn();
    ASSERT_EQ(quads.size(), 3U);
    EXPECT_EQ(quads[0].clip, std::nullopt);
    // Outer's 100 by 400 and Inner's 400 by 100 overlap in 100 by 100. Alphas multiply: 0.5 * 0.4
    // = 0.2.
    EXPECT_EQ(quads[1].clip, (Rect{490, 910, 100, 100}));
    EXPECT_NEAR(quads[1].paint.color.a, 0.2, 0.01);
    // A canvas with its own sorting escapes the clip of Outer but still fades with the group on
    // Ui.
    EXPECT_EQ(quads[2].clip, std::nullopt);
    EXPECT_NEAR(quads[2].paint.color.a, 0.5, 0.01);

    Get<CanvasGroup>("Ui").SetAlpha(0);
    EXPECT_TRUE(Drawn().empty());
    // An alpha of 0 does not keep the pointer out, but a clip does: 100 to the right is inside
    // Inner's rectangle and outside its clip, so Free is hit.
    EXPECT_EQ(HitAt(kMiddle), "Inner");
    EXPECT_EQ(HitAt(kMiddle + Vec2(100, 0)), "Free");
    EXPECT_EQ(HitAt(kMiddle + Vec2(0, 500)), "Above");
}

TEST_F(CanvasTest, AnOpaqueImageOverTheWholeScreenHidesWhatWasDrawnBeforeIt) {
    enum class Picture { None, Opaque, SeeThrough };
    struct Case {
        std::string rect;
        std::string components;
        Picture picture = Picture::None;
        bool isFloorDrawn = false;
    };
    // A case without a flag expects the floor to be hidden. The moved cover still reaches past the
    // edges: 550 - 600 = -50 and 940 - 1000 = -60. The turned one would reach the corners too, yet
    // its rotation rules it out, as do an alpha just below 1, a kept aspect and a vertical fill,
    // even a full one.
    const Case cases[] = {
        {"size: [1080, 1920]", "Image: {}"},
        {"size: [1200, 2000], position: [10, -20]", "Image: {}"},
        {"size: [1080, 1920]", "Image: {}", Picture::Opaque},
        {"size: [1080, 1920]", "Image: {sliced: true}", Picture::Opaque},
        {"size: [1079, 1920]", "Image: {}", Picture::None, true},
        {"size: [1080, 1920], position: [1, 0]", "Image: {}", Picture::None, true},
        {"size: [1200, 2000], rotation: 1", "Image: {}", Picture::None, true},
        {"size: [1080, 1920]", "Image: {color: '#FFFFFFFE'}", Picture::None, true},
        {"size: [1080, 1920]", "CanvasGroup: {alpha: 0.99}, Image: {}", Picture::None, true},
        {"size: [1080, 1920]", "Image: {}", Picture::SeeThrough, true},
        {"size: [1080, 1920]", "Image: {preserveAspect: true}", Picture::Opaque, true},
        {"size: [1080, 1920]", "Image: {fillMethod: Vertical, fillAmount: 1}", Picture::Opaque, true},
        {"size: [1080, 1920]", "Image: {fillMethod: Vertical, fillAmount: 0.5}", Picture::None, true},
        {"size: [1080, 1920]", "Image: {fillMethod: Radial360, fillAmount: 0.5}", Picture::None, true},
    };
    for (const auto& [rect, components, picture, isFloorDrawn] : cases) {
        Relaunch();
        AddScene(fmt::format(R"(
- name: Back
  components: [Canvas: {{}}]
  children: [{{name: Floor, rect: {{size: [50, 50]}}, components: [Image: {{}}]}}]
- name: Front
  components: [Canvas: {{sortingOrder: 1}}]
  children:
    - {{name: Cover, rect: {{{}}}, components: [{}]}}
    - {{name: Label, rect: {{size: [10, 10]}}, components: [Image: {{}}]}}
)",
                             rect, components));
        if (picture != Picture::None) {
            // Both pictures are filled with the same white; the alpha channel of Rgba is enough to
            // make the cover count as see-through.
            const auto format = picture == Picture::Opaque ? Bitmap::Format::Rgb : Bitmap::Format::Rgba;
            auto& texture = Resources::Create<Texture>(Bitmap::Filled(40, 40, format, Color::White()));
            Get<Image>("Front/Cover").SetSprite(Resources::Create<Sprite>(texture));
        }
        const std::vector<float> widths = DrawnWidths();
        ASSERT_FALSE(widths.empty());
        // The floor is 50 wide and comes first if drawn; the label of 10 follows the cover and
        // must remain.
        EXPECT_EQ(widths.front() == 50, isFloorDrawn) << rect << " " << components;
        EXPECT_EQ(widths.back(), 10) << rect << " " << components;
    }
}

TEST_F(CanvasTest, ThePointerGoesThroughWhatDoesNotTakeIt) {
    // Top is 400 by 20, so the point 100 right of the centre hits it unless something intervenes.
    // A quarter turn makes it 20 wide and the point misses; a half turn changes nothing. A nested
    // canvas needs no raycaster of its own, but a disabled one there stops the hit. A fully
    // transparent colour does not.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"components: [Canvas: {}]", "", "Top"},
        {"components: [Canvas: {}, GraphicRaycaster: {enabled: false}]", "", "Floor"},
        {"components: [CanvasGroup: {blocksRaycasts: false}]", "", "Floor"},
        {"components: [LeftHalfOnly: {}]", "", "Floor"},
        {"components: [LeftHalfOnly: {enabled: false}]", "", "Top"},
        {"rect: {scale: 0}", "", "Floor"},
        {"rect: {rotation: 90}", "", "Floor"},
        {"rect: {rotation: 180}", "raycastTarget: false", "Floor"},
        {"rect: {rotation: 180}", "color: '#00000000'", "Top"},
    };
    for (const auto& [holder, image, expected] : cases) {
        Relaunch();
        // Veil comes last, in a canvas without a raycaster, so the pointer must pass through it to
        // Floor's canvas.
        AddScene(fmt::format(R"(
- {{name: Floor, components: [Canvas: {{}}, GraphicRaycaster: {{}}, Image: {{}}], children: [
    {{name: Holder, {}, children: [{{name: Top, rect: {{size: [400, 20]}}, components: [Image: {{{}}}]}}]}}]}}
- {{name: Veil, components: [Canvas: {{}}, Image: {{}}]}}
)",
                             holder, image));
        EXPECT_EQ(HitAt(kMiddle + Vec2(100, 0)), expected) << holder << image;
    }
}

TEST_F(CanvasTest, SettingsThatCannotWorkAreFaultsOfTheContent) {
    const std::pair<std::string, std::string> cases[] = {
        {"CanvasGroup: {alpha: 255}", "alpha"},
        {"Canvas, CanvasScaler: {match: 2}", "match"},
        {"Canvas, CanvasScaler: {referenceResolution: [1080, 0]}", "resolution"},
        {"Image: {fillAmount: 50}", "fillAmount"},
        {"Image: {borderScale: -1}", "borderScale"},
        {"Button: {face: ../Other}", "face"},
        {"Slider: {face: ../Other}", "face"},
        {"Slider: {min: 2}", "minimum"},
        {"GridLayoutGroup: {constraint: FixedColumnCount, constraintCount: 0}", "constraintCount"},
        {"Text: {lineSpacing: 0}", "lineSpacing"},
    };
    for (const auto& [components, culprit] : cases) {
        // The faulty node is on the second line, where the error must point. Other exists, so a
        // face naming it fails for a reason other than a missing node.
        const std::string scene = fmt::format("- name: Other\n- {{name: Odd, components: [{}]}}", components);
        EXPECT_THAT(ContentErrorOf([&] { AddScene(scene); }),
                    testing::AllOf(testing::StartsWith("Test.yaml:2:"), testing::HasSubstr(culprit)))
            << components;
    }
}

}  // namespace
}  // namespace Engine

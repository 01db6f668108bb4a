/*
 * Checks the icons that ItemAnimator flies across the screen, one at a time or as a burst, and
 * above all that the completion action runs once per request. The animator takes its icons from a
 * limited pool, and Flying finds those in use by their being enabled. For flights to the bar it
 * asks for the counter's place through an event, which the fixture answers. The tests start a
 * flight, play time on, and compare m_Completions with the icons still out.
 */
#include "engine/content/Resources.h"
#include "events/records/InterfaceEvents.h"
#include "shell/ShellTest.h"
#include "shell/flights/ItemAnimator.h"

namespace Shop {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Vec3 kFrom{100, 200, 0};
// Must match the position of the Counter node in the scene below, since flights to the bar end
// there.
constexpr Vec3 kCounter{700, 1800, 0};

/// The animator, and a bar that has a counter for gold only.
class ItemAnimatorTest : public Testing::ShellTest<> {
protected:
    ItemAnimatorTest() {
        AddScene(R"(
- {name: Database, components: [RuntimeDatabase: {m_GoldSprite: icons/gold, m_EnergySprite: icons/energy}]}
- {name: Counter, rect: {position: [700, 1800]}}
- name: Flights
  components: [Canvas, ItemAnimator: {m_Image: ./Icon, canvas: .}]
  children: [{name: Icon, components: [Image: {enabled: false}]}]
)");
        // Energy has a sprite but gets a null counter here, which lets a test tell a missing
        // destination from a missing picture.
        Listen<UI::GetResourceUITransform>(
            [](auto& evt) { evt.transform = evt.type == ResourceType::Gold ? &Get<Transform>("Counter") : nullptr; });
        Step();
    }

    static Ref<Sprite> SpriteAt(std::string_view path) { return Resources::Load<Sprite>(path); }
    static std::vector<Ref<Image>> Flying() {
        auto icons = Node("Flights").GetComponentsInChildren<Image>();
        std::erase_if(icons, [](Ref<Image> icon) { return !icon->Enabled(); });
        return icons;
    }

    int m_Completions = 0;
    const Action m_Count{Owner::None(), [this] { ++m_Completions; }};
};

TEST_F(ItemAnimatorTest, AResourceFliesToItsCounterAndIsReusedAtFullSize) {
    ItemAnimator::MoveResourceFromToBar(ResourceType::Gold, kFrom, m_Count);
    ASSERT_THAT(Flying(), SizeIs(1));
    const Ref<Image> icon = Flying()[0];
    EXPECT_EQ(icon->GetSprite(), SpriteAt("icons/gold"));
    // A single flight starts at a third of full size. The burst at the end of this test has to set
    // the same icon back to 1, or it would keep the scale of its last flight.
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 1.0F / 3);

    // The flight takes 0.7 seconds, so this is its midpoint, (400, 1000).
    Play(0.35);
    EXPECT_LT(glm::distance(icon->GetTransform().Position(), (kFrom + kCounter) / 2.0F), 0.1F);
    EXPECT_EQ(m_Completions, 0);
    Play(0.35);
    EXPECT_EQ(m_Completions, 1);
    EXPECT_THAT(Flying(), IsEmpty());

    ItemAnimator::AnimateTypeSpiral(ResourceType::Gold);
    EXPECT_TRUE(icon->Enabled());
    EXPECT_EQ(icon->GetTransform().LocalScale(), Vec3(1));
}

TEST_F(ItemAnimatorTest, AnItemBeyondThePoolArrivesAtOnce) {
    // The second round shows that icons go back to the pool after landing; otherwise fewer than 15
    // would fly.
    for (int round = 0; round < 2; ++round) {
        m_Completions = 0;
        for (int i = 0; i < 16; ++i) ItemAnimator::MoveItemFromTo(SpriteAt("icons/cup"), kFrom, kCounter, m_Count);
        ASSERT_THAT(Flying(), SizeIs(15));
        EXPECT_EQ(Flying()[0]->GetSprite(), SpriteAt("icons/cup"));
        // The sixteenth request finds no icon left and completes without one, so its caller is not
        // left waiting.
        EXPECT_EQ(m_Completions, 1);
        Play(1);
        EXPECT_EQ(m_Completions, 16);
    }
}

TEST_F(ItemAnimatorTest, ABurstSpreadsOutAndEndsWithItsLastIcon) {
    ItemAnimator::AnimateTypeSpiral(ResourceType::Gold, m_Count);
    const auto icons = Flying();
    ASSERT_THAT(icons, SizeIs(5));

    Play(0.6);
    const Vec3 origin(540, 1920 / 1.7F, 0);
    Vec3 sum(0);
    for (const Ref<Image> icon : icons) {
        // By now the icons stand on a circle of radius 50 around the burst's start. Offsets spread
        // evenly over it cancel out, so a sum near zero rules out a cluster on one side.
        EXPECT_NEAR(glm::distance(icon->GetTransform().Position(), origin), 50, 0.1F);
        sum += icon->GetTransform().Position() - origin;
    }
    EXPECT_LT(glm::length(sum), 0.1F);

    // At 1.45 seconds four of the five have landed, and the action still has to wait for the last
    // one.
    Play(0.85);
    EXPECT_THAT(Flying(), SizeIs(1));
    EXPECT_EQ(m_Completions, 0);
    Play(0.1);
    EXPECT_EQ(m_Completions, 1);
    for (const Ref<Image> icon : icons) EXPECT_LT(glm::distance(icon->GetTransform().Position(), kCounter), 0.1F);
}

TEST_F(ItemAnimatorTest, ABurstThatRunsOutOfIconsCompletesAtOnceAndOnlyOnce) {
    // These twelve leave three icons for a burst that wants five. They carry no action, so the
    // count below belongs to the burst alone.
    for (int i = 0; i < 12; ++i) ItemAnimator::MoveItemFromTo(ResourceType::Energy, kFrom, kCounter);
    ItemAnimator::AnimateTypeSpiral(ResourceType::Energy, kFrom, kCounter, m_Count);
    EXPECT_THAT(Flying(), SizeIs(15));
    EXPECT_EQ(m_Completions, 1);

    // The three icons the burst did get land during this time and must not complete it again.
    Play(2);
    EXPECT_THAT(Flying(), IsEmpty());
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(ItemAnimatorTest, WithNothingToShowOrNowhereToGoItCompletesAtOnce) {
    ItemAnimator::MoveItemFromTo(nullptr, kFrom, kCounter, m_Count);
    ItemAnimator::MoveItemFromTo(ResourceType::None, kFrom, kCounter, m_Count);
    ItemAnimator::AnimateTypeSpiral(ResourceType::None, kFrom, kCounter, m_Count);
    // The last two requests have a picture but no counter to fly to; the three before them lack
    // the picture.
    ItemAnimator::MoveResourceFromToBar(ResourceType::Energy, kFrom, m_Count);
    ItemAnimator::AnimateTypeSpiral(ResourceType::Energy, m_Count);

    EXPECT_THAT(Flying(), IsEmpty());
    EXPECT_EQ(m_Completions, 5);
}

TEST_F(ItemAnimatorTest, AFlightWhoseIconIsDestroyedStillCompletes) {
    ItemAnimator::AnimateTypeSpiral(ResourceType::Gold, m_Count);
    // Takes the animator away along with its icons in mid-flight. The first burst must still
    // complete, and the second, which finds no animator, completes as well.
    Destroy(Node("Flights"));
    Play(2);
    ItemAnimator::AnimateTypeSpiral(ResourceType::Gold, m_Count);
    EXPECT_EQ(m_Completions, 2);
}

}  // namespace
}  // namespace Shop

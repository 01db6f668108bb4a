/*
 * Plays out item moves on a 3 x 3 board and checks where the content manager draws each icon, at
 * what scale and under which canvas. The tests place items, then send events on the board channel
 * or press and slide the pointer, let time pass with Step or Play, and read the icon's transform.
 * The parent canvas tells the state: Static_20 for an icon at rest, Dynamic_40 for one that is
 * dragged or in flight. A test that needs an icon at rest first plays kSettled, because a new item
 * is still popping in until then.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "board/core/Board.h"
#include "board/graphics/BoardGraphicsTest.h"
#include "board/graphics/ItemContainerExtensions.h"
#include "engine/input/Input.h"
#include "items/components/Draggable.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// In pixels, and as a share of a scale.
constexpr float kNear = 0.5F;
// For scales, where half a pixel would be far too coarse: the largest accepted distance from a
// scale of 1, over the three axes together.
constexpr float kTolerance = 1e-4F;
// How long a flight lasts. Tests look halfway, at 0.15, where the item must still be in the air,
// and again at 0.35, where the extra 0.05 makes sure that it has landed.
constexpr double kFlight = 0.3;

/// Each drop fails, as the drag manager makes it fail over nothing.
class BoardContentManagerTest : public BoardGraphicsTest {
protected:
    // A bun gets no IconRenderer, unlike the teas of the base fixture, so it is an item with a
    // container but no layer. It is written here because the content has to exist before SetUp
    // adds the board.
    BoardContentManagerTest() { WriteContent("data/Items/Bun.yaml", ChainYaml("Bun", 2, 1)); }

    void SetUp() override {
        BoardGraphicsTest::SetUp();
        // Answers the end of a drag with a failed drop on the same slot, so that Release alone is
        // enough to send a dragged item home.
        Listen<EndDragEvent>([](EndDragEvent& evt) { DragFailEvent::Get(evt.slot).SendGlobal(Channel::kBoard); },
                             Priority::Normal, Channel::kBoard);
    }

    static std::string SlotPath(int index) { return fmt::format("Screen/Board/Slot{}", index); }
    static Vec3 SlotAt(int index) { return Slot(index)->GetScreenPosition(); }
    // The pointer has no depth of its own. It gets 0 here because IsNear measures in three
    // dimensions.
    static Vec3 Pointer() { return Vec3(Input::PointerPosition(), 0); }

    static bool IsNear(const Vec3& actual, const Vec3& expected) { return glm::distance(actual, expected) < kNear; }
    static bool IsFullSize(Ref<GraphicLayer> layer) {
        return glm::distance(layer->SelfTransform().LocalScale(), Vec3(1)) < kTolerance;
    }
};

// Follows one drag from press to landing. The checks depend on the time between them, so a Play
// added or taken away changes what they prove.
TEST_F(BoardContentManagerTest, ADraggedItemRisesGlidesToTheFingerAndSticksToIt) {
    const auto tea = Place("Tea1", 0);
    Play(kSettled);
    const Ref<GraphicLayer> icon = IconOf(tea);

    Press(SlotPath(0));
    SlideTo(Vec2(400, 600));
    EXPECT_EQ(BoardContentManager::DraggedItem(), tea);
    EXPECT_EQ(CanvasOf(icon), "Dynamic_40");
    // Has to be read before time passes: after the next 0.25 the glide is over and the icon sits
    // on the pointer.
    EXPECT_FALSE(IsNear(WhereIs(icon), Pointer())) << "it glides to the finger";
    Play(0.25);
    EXPECT_TRUE(IsNear(WhereIs(icon), Pointer()));
    // No Play follows this move, so an item that glided a second time instead of sticking would be
    // caught lagging behind.
    MoveTo(Vec2(700, 300));
    EXPECT_TRUE(IsNear(WhereIs(icon), Pointer()));

    // The listener from SetUp turns this into a DragFailEvent, which starts the flight home. The
    // item already counts as no longer dragged while it is still in the air.
    Release();
    EXPECT_FALSE(BoardContentManager::DraggedItem());
    Play(kFlight / 2);
    EXPECT_FALSE(IsNear(WhereIs(icon), SlotAt(0)));
    EXPECT_EQ(CanvasOf(icon), "Dynamic_40") << "drawn over all items on its way back";
    Play(kFlight / 2 + 0.05);
    EXPECT_TRUE(IsNear(WhereIs(icon), SlotAt(0)));
    EXPECT_EQ(CanvasOf(icon), "Static_20");
}

TEST_F(BoardContentManagerTest, ARefusedDragNeitherLiftsNorFollows) {
    const auto tea = Place("Tea1", 0);
    // The press and slide are the same as in the test above, so the missing component is all that
    // keeps the item down.
    tea->RemoveComponent<Draggable>();
    Play(kSettled);

    Press(SlotPath(0));
    SlideTo(Vec2(400, 600));
    // Longer than the 0.25 that a glide is given above, so an item that did follow would have left
    // its slot by now.
    Play(0.3);
    EXPECT_FALSE(BoardContentManager::DraggedItem());
    EXPECT_EQ(CanvasOf(IconOf(tea)), "Static_20");
    EXPECT_TRUE(IsNear(WhereIs(IconOf(tea)), SlotAt(0)));
    Release();
}

TEST_F(BoardContentManagerTest, AnItemDestroyedDuringItsDragEndsTheDragAndNothingFollowsThePointer) {
    const auto tea = Place("Tea1", 0);
    Play(kSettled);
    Press(SlotPath(0));
    SlideTo(Vec2(400, 600));
    // The pointer is still down here, so the drag has to end through the destruction and not
    // through a release.
    ItemManager::DestroyItem(tea);
    EXPECT_FALSE(BoardContentManager::DraggedItem());

    Play(kSettled);
    EXPECT_THAT(Content().ContainersInUse(), IsEmpty());
    // Takes the slot where the drag began while the pointer is still held. A follower left over
    // from the old drag would pull this item along with the next slide.
    const auto next = Place("Tea2", 0);
    Play(kSettled);
    SlideTo(Vec2(700, 300));
    EXPECT_TRUE(IsNear(WhereIs(IconOf(next)), SlotAt(0)));

    // This release belongs to a drag whose item is gone. It must leave exactly one warning and
    // move nothing.
    Release();
    EXPECT_EQ(m_Log.Take(LogLevel::Warning, "no longer holds the item"), 1);
}

// Tea1 starts on slot 0 and Tea2 on slot 2. Each case names the slot where either icon must end: a
// merge brings both to 2, while a swap takes the tea to 2 and the other to 0.
TEST_F(BoardContentManagerTest, ItemsFlyFromWhereTheyAreToWhereTheyGo) {
    const struct {
        const char* what;
        std::function<void()> send;
        int teaGoesTo;
        int otherGoesTo;
    } cases[] = {
        {"move", [] { MoveEvent::Get(Slot(0), Slot(1)).SendGlobal(Channel::kBoard); }, 1, 2},
        {"merge", [] { MergeEvent::Get(Slot(0), Slot(2)).SendGlobal(Channel::kBoard); }, 2, 2},
        {"failed drop", [] { DragFailEvent::Get(Slot(0)).SendGlobal(Channel::kBoard); }, 0, 2},
        {"swap", [] { SwapEvent::Get(Slot(0), Slot(2)).SendGlobal(Channel::kBoard); }, 2, 0},
    };
    for (const auto& each : cases) {
        const auto tea = Place("Tea1", 0);
        const auto other = Place("Tea2", 2);
        Play(kSettled);
        // Dropped a little above its slot.
        ContainerOf(tea)->SetPosition(SlotAt(0) + Vec3(0, 40, 0));
        // Layers take over their container's position once a frame, so without this step the icon
        // would not yet be drawn at the place where the tea was dropped.
        Step();

        each.send();
        Play(kFlight / 2);
        EXPECT_EQ(CanvasOf(IconOf(tea)), "Dynamic_40") << each.what;
        Play(kFlight / 2 + 0.05);
        EXPECT_TRUE(IsNear(WhereIs(IconOf(tea)), SlotAt(each.teaGoesTo))) << each.what;
        EXPECT_TRUE(IsNear(WhereIs(IconOf(other)), SlotAt(each.otherGoesTo))) << each.what;
        EXPECT_EQ(CanvasOf(IconOf(tea)), "Static_20") << each.what;

        // Both items go, so that the next case finds slots 0 and 2 free.
        ItemManager::DestroyItem(tea);
        ItemManager::DestroyItem(other);
    }
}

TEST_F(BoardContentManagerTest, ASpawnedItemShowsAtItsSourceAndFliesWhilePoppingIn) {
    Place("Tea3", 0);
    // The item already stands on its target slot. Only the event names slot 0 as its source, and
    // the icon has to show there first.
    const auto tea = Place("Tea1", 2);
    SourceSpawnEvent::Get(Slot(0), Slot(2), tea).SendGlobal(Channel::kBoard);
    Step();
    const Ref<GraphicLayer> icon = IconOf(tea);
    // One frame has passed, so the icon may have left the source a little; less than half a slot
    // is accepted.
    EXPECT_LT(glm::distance(WhereIs(icon), SlotAt(0)), kSlotPixels / 2) << "a frame of its flight";
    EXPECT_LT(icon->SelfTransform().LocalScale().x, 0.5F);

    Play(kFlight);
    EXPECT_TRUE(IsNear(WhereIs(icon), SlotAt(2)));
    // The flight is over after 0.3 but the pop takes longer. The remaining 1.0 completes kSettled,
    // and only then is full size expected.
    Play(kSettled - kFlight);
    EXPECT_TRUE(IsFullSize(icon));
}

TEST_F(BoardContentManagerTest, ANewItemPopsInWithAWobble) {
    const auto tea = Place("Tea1", 4);
    Step();
    const Ref<GraphicLayer> icon = IconOf(tea);
    EXPECT_LT(icon->SelfTransform().LocalScale().x, 0.1F);
    // The largest gap between width and height in 30 frames. Even growth would keep it at 0, so a
    // gap above 0.2 proves the wobble.
    float widest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const Vec3 scale = icon->SelfTransform().LocalScale();
        widest = std::max(widest, std::abs(scale.x - scale.y));
    }
    EXPECT_GT(widest, 0.2F);
    Play(1.25);
    EXPECT_TRUE(IsFullSize(icon));
    EXPECT_EQ(CanvasOf(icon), "Static_20");
}

TEST_F(BoardContentManagerTest, TheSelectionFrameGoesToTheSlotAndOnlyATapOnAFreeItemSquashesIt) {
    const auto tea = Place("Tea1", 1);
    const struct {
        const char* what;
        int slot;
        bool isExplicit;
        bool squashes;
    } cases[] = {
        {"an empty slot", 0, true, false},
        {"a tap", 1, true, true},
        {"the game's choice", 1, false, false},
    };
    Transform& frame = Node("Screen/Content/Selection").GetTransform();
    for (const auto& each : cases) {
        // Lets the pop, or the squash of the case before, run out. Otherwise a mark left on the
        // container would look like a squash in this case.
        Play(kSettled);
        SelectSlotEvent::Get(Slot(each.slot), each.isExplicit).SendGlobal(Channel::kBoard);
        // Read straight after the event: an animation marks its container as dynamic when it
        // starts, so a count above 0 shows a squash without waiting for a frame.
        EXPECT_EQ(ContainerOf(tea)->DynamicCounter() > 0, each.squashes) << each.what;
        Play(0.15);
        EXPECT_TRUE(IsNear(frame.Position(), SlotAt(each.slot))) << each.what;
        EXPECT_EQ(frame.LocalScale(), Vec3(1)) << each.what;
    }
    EXPECT_EQ(frame.GetRect().Size(), BoardSlot::Size());

    // Selecting no slot hides the frame by shrinking it to a scale of 0.
    SelectSlotEvent::Get(nullptr, true).SendGlobal(Channel::kBoard);
    Play(0.15);
    EXPECT_EQ(frame.LocalScale(), Vec3(0));
}

TEST_F(BoardContentManagerTest, ALayerGivenBackTwiceFadesOnceAndIsHandedOutOnce) {
    const auto tea = Place("Tea1", 0);
    Play(kSettled);
    const Ref<GraphicLayer> icon = IconOf(tea);
    DestroyGraphicEvent::Get(tea, icon).SendGlobal(Channel::kBoard);
    // Stops in the middle of the fade, where alpha must lie strictly between 0 and 1.
    Play(0.06);
    const float alpha = icon->Image()->GetColor().a;
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
    // Sent while the first fade still runs. It must not start the fade again, as the layer has to
    // be gone 0.16 after the first event.
    DestroyGraphicEvent::Get(tea, icon).SendGlobal(Channel::kBoard);
    Play(0.1);
    EXPECT_FALSE(icon->SelfSceneNode().ActiveSelf());
    EXPECT_THAT(Content().ContainersInUse(), IsEmpty()) << "its last layer took the container with it";

    // A layer that went back to the pool twice would be lent to both items. One of the two must be
    // the old icon, with its faded colour reset to white.
    const Ref<GraphicLayer> first = IconOf(Place("Tea1", 1));
    const Ref<GraphicLayer> second = IconOf(Place("Tea1", 2));
    EXPECT_NE(first, second);
    EXPECT_TRUE(first == icon || second == icon);
    EXPECT_EQ(icon->Image()->GetColor(), Color::White());

    DestroyGraphicEvent::Get(tea, nullptr).SendGlobal(Channel::kBoard);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Layer to be destroyed is null"), 1);
    // The event is kept after sending so that its result can be read: a layer without an item is
    // refused and logged.
    const auto orphan = CreateGraphicEvent::Get(nullptr, icon->Image()->GetSprite(), GraphicLayer::kIcon, false);
    orphan.SendGlobal(Channel::kBoard);
    EXPECT_NE(orphan->result, EventResult::Success);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "A layer is made for an item"), 1);
}

TEST_F(BoardContentManagerTest, ACountdownRingShowsOnlyWhenAskedAndGoesWithItsItem) {
    const auto tea = Place("Tea1", 0);
    // Also a Tea1, whatever the variable is called, so its container holds an icon before the ring
    // is added.
    const auto bun = Place("Tea1", 1);
    CreateTimerEvent::Get(tea, 0.25F, false).SendGlobal(Channel::kBoard);
    // An update for a timer without a ring is accepted, and the count stays at 1, the icon alone.
    UpdateTimerEvent::Get(tea, 0.5F).SendGlobal(Channel::kBoard);
    EXPECT_EQ(ContainerOf(tea)->GraphicLayerCount(), 1);

    CreateTimerEvent::Get(bun, 0.25F, true).SendGlobal(Channel::kBoard);
    const Ref<GraphicLayer> ring = ContainerOf(bun)->GraphicLayers().back();
    EXPECT_EQ(ring->Image()->GetFillMethod(), FillMethod::Radial360);
    EXPECT_FLOAT_EQ(ring->Image()->FillAmount(), 0.25F);
    // The second timer is refused, and the first ring stays in charge: the update below still
    // moves it from 0.25 to 0.5.
    CreateTimerEvent::Get(bun, 0.75F, true).SendGlobal(Channel::kBoard);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "A timer already exists for item"), 1);
    UpdateTimerEvent::Get(bun, 0.5F).SendGlobal(Channel::kBoard);
    EXPECT_FLOAT_EQ(ring->Image()->FillAmount(), 0.5F);

    ItemManager::DestroyItem(bun);
    Play(kSettled);
    EXPECT_FALSE(ring->SelfSceneNode().ActiveSelf());
    EXPECT_THAT(Content().ContainersInUse(), ElementsAre(ContainerOf(tea)));
}

TEST_F(BoardContentManagerTest, ItemsStayOnTheirSlotsWhenTheBoardMoves) {
    const auto tea = Place("Tea1", 4);
    Play(kSettled);
    for (const char* path : {"Screen/Board", "Screen/Content"}) {
        Transform& moved = Node(path).GetTransform();
        // Board and content shift by the same amount, and no event announces it; the icon has to
        // be on its slot again after one frame.
        moved.SetAnchoredPosition(moved.AnchoredPosition() + Vec2(60, 200));
    }
    Step();
    EXPECT_TRUE(IsNear(WhereIs(IconOf(tea)), SlotAt(4)));
    // The flight home must aim at where the slot is now. A target remembered from before the move
    // would carry the icon away.
    DragFailEvent::Get(Slot(4)).SendGlobal(Channel::kBoard);
    Play(kFlight);
    EXPECT_TRUE(IsNear(WhereIs(IconOf(tea)), SlotAt(4)));
}

TEST_F(BoardContentManagerTest, AContainerIsLentOnlyWhileItsItemIsDrawn) {
    const auto bun = Place("Bun1", 0);
    EXPECT_TRUE(Helpers::BoardItemExtensions::ContentContainer(bun)) << "it pops in, though it shows nothing";
    ItemManager::DestroyItem(bun);
    // No Play is needed here: a bun has no layer that must fade first, so its container goes back
    // at once.
    EXPECT_FALSE(Helpers::BoardItemExtensions::ContentContainer(bun));
    EXPECT_THAT(Content().ContainersInUse(), IsEmpty());

    const auto tea = Place("Tea1", 0);
    EXPECT_EQ(Helpers::BoardItemExtensions::ContentContainer(tea), ContainerOf(tea));
}

TEST_F(BoardContentManagerTest, AContainerBackInThePoolIsNoLongerMovedByItsAnimations) {
    const auto tea = Place("Tea1", 0);
    const std::shared_ptr<ItemContainer> container = ContainerOf(tea);
    DragFailEvent::Get(Slot(0)).SendGlobal(Channel::kBoard);
    // Runs for 1, well past the destruction of the item, and is not stopped by other flights. It
    // is the animation most likely to outlive the loan of the container.
    ItemContainerExtensions::AnimatePositionNoKill(*container, SlotAt(4), 1);
    Step();
    ItemManager::DestroyItem(tea);
    Play(0.15);

    const auto next = Place("Tea2", 8);
    // The checks below prove something only if the same container is lent again, hence the ASSERT.
    ASSERT_EQ(ContainerOf(next), container);
    Play(kSettled);
    EXPECT_TRUE(IsNear(WhereIs(IconOf(next)), SlotAt(8)));
    EXPECT_TRUE(IsFullSize(IconOf(next)));
    // Animations that are cut off must also give back their marks, or the next icon would stay on
    // a dynamic canvas.
    EXPECT_EQ(container->DynamicCounter(), 0);
    EXPECT_EQ(CanvasOf(IconOf(next)), "Static_20");
}

}  // namespace
}  // namespace BoardManagement

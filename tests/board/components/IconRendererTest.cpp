/*
 * Checks the icon layer and the turning shine that appears behind an item when a dragged one could
 * merge onto it. The tests press on slot 0, slide the held pointer over other slots and look at
 * the layers in the target's container. A shine is created on first need, then switched off and on
 * with its image, and given back together with the icon when the item goes. The press stays held
 * between steps, so each test ends with Release.
 */
#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "board/components/Hidden.h"
#include "board/components/Locked.h"
#include "board/graphics/BoardGraphicsTest.h"
#include "items/components/ChainMember.h"

namespace BoardManagement {
namespace {

/// A tea is dragged from slot 0 over the others. Beside the teas there is a chain of two chests of teas.
class IconRendererTest : public BoardGraphicsTest {
protected:
    // These chests have a source of items and also form a chain of two levels, so equal ones can
    // merge while still closed.
    IconRendererTest() {
        WriteContent(
            "data/Items/Chest.yaml",
            ChainYaml("Chest", 2, 2, ", IconRenderer: {icon: icons/cup}, ChestSource: {items: [Items/Tea/Tea1]}"));
    }

    static std::string SlotPath(int index) { return fmt::format("Screen/Board/Slot{}", index); }

    /// None until the first hover that shows it.
    static Ref<GraphicLayer> ShineOf(const std::shared_ptr<ItemInstance>& item) {
        const auto container = ContainerOf(item);
        // An item that is gone has no container, and asking for its shine then gives null and does
        // not fail.
        if (!container) return nullptr;
        for (const Ref<GraphicLayer> layer : container->GraphicLayers()) {
            if (layer->Sorting() == GraphicLayer::kShine) return layer;
        }
        return nullptr;
    }
    static bool Shines(const std::shared_ptr<ItemInstance>& item) {
        const Ref<GraphicLayer> shine = ShineOf(item);
        // A layer can exist with its image switched off, as it does after the pointer has left, so
        // finding the layer is not enough.
        return shine && shine->Image()->Enabled();
    }
    // Uses the local rotation, so a turn of the parent does not count as spin.
    static float TurnOf(Ref<GraphicLayer> layer) { return ToEuler(layer->SelfTransform().LocalRotation()).z; }

    /// Holds a tea from slot 0 over its twin on slot 1, and gives the twin.
    std::shared_ptr<ItemInstance> HoverOverATwin() {
        Place("Tea1", 0);
        auto twin = Place("Tea1", 1);
        Play(kSettled);
        // The press is not released here, because the shine depends on a drag in progress. The
        // caller has to call Release.
        Press(SlotPath(0));
        SlideTo(SlotPath(1));
        return twin;
    }
};

TEST_F(IconRendererTest, AShineTurnsBehindAnItemThatTheDraggedOneWouldMergeOnto) {
    const auto dragged = Place("Tea1", 0);
    const auto chainless = Place("Tea1", 4);
    // Without this component, nothing on the item votes on the merge. The missing vote counts as
    // no objection, so the shine appears.
    chainless->RemoveComponent<ChainMember>();
    const struct {
        const char* what;
        std::shared_ptr<ItemInstance> item;
        bool shines;
    } cases[] = {
        {"an equal item", Place("Tea1", 1), true},
        {"another level", Place("Tea2", 2), false},
        {"an item that casts no vote", chainless, true},
        {"a locked equal item", PlaceWith<Locked>("Tea1", 5), true},
        {"a hidden equal item", PlaceWith<Hidden>("Tea1", 7), false},
        {"itself", dragged, false},
    };
    Play(kSettled);
    Press(SlotPath(0));
    for (const auto& each : cases) {
        // Slides on without letting go, so one drag visits all rows, and its way back to slot 0
        // covers the item itself.
        SlideTo(SlotPath(each.item->GetSlot()->GetIndex()));
        EXPECT_EQ(Shines(each.item), each.shines) << each.what;
        // Rows without a shine may have no such layer at all, so its canvas is read just for the
        // others.
        if (each.shines) {
            EXPECT_EQ(CanvasOf(ShineOf(each.item)), "Dynamic_5") << each.what;
        }
    }
    Release();
}

TEST_F(IconRendererTest, NoShineTurnsBehindAClosedChestThoughItsTwinWouldMergeOntoIt) {
    Place("Chest1", 0);
    const auto twin = Place("Chest1", 1);
    Play(kSettled);
    Press(SlotPath(0));
    SlideTo(SlotPath(1));

    // Asks the target directly whether the merge would be refused. It is not, so the missing shine
    // must come from the chest being closed.
    const auto trial = MergeEvent::Get(Slot(0), Slot(1));
    Slot(1)->SendToComponents(*trial);
    EXPECT_NE(trial->result, EventResult::Canceled) << "closed chests merge";
    EXPECT_FALSE(Shines(twin));
    Release();
}

TEST_F(IconRendererTest, TheShineIsHiddenWhenThePointerLeavesAndSpinsAnewFromTheStartWhenItComesBack) {
    const auto target = HoverOverATwin();
    const Ref<GraphicLayer> shine = ShineOf(target);
    Play(0.3);
    // The absolute value leaves the direction of the spin open.
    EXPECT_GT(std::abs(TurnOf(shine)), 10);

    SlideTo(SlotPath(4));
    EXPECT_FALSE(Shines(target));
    // Leaving sets the turn back to 0 as well as hiding the image, so the next hover does not go
    // on from the old angle.
    EXPECT_EQ(TurnOf(shine), 0);

    SlideTo(SlotPath(1));
    // The same layer is switched on again, and no second one is created for the second hover.
    EXPECT_EQ(ShineOf(target), shine);
    EXPECT_TRUE(Shines(target));
    EXPECT_LT(std::abs(TurnOf(shine)), 45) << "a spin that started over a few frames ago";
    Release();
}

TEST_F(IconRendererTest, AnItemThatIsCoveredLosesItsIconAndShineAndGetsANewIconWhenUncovered) {
    const auto target = HoverOverATwin();
    ASSERT_TRUE(Shines(target));

    target->AddComponent<Hidden>();
    // Checked before any time is played: the icon must go together with the covering, not after a
    // fade.
    EXPECT_FALSE(IconOf(target));
    Play(kSettled);
    EXPECT_EQ(LayersOf(target).size(), 1U) << "the box alone";
    target->RemoveComponent<IHidden>();
    EXPECT_TRUE(IconOf(target));
    Release();
}

TEST_F(IconRendererTest, AnItemThatGoesGivesBackItsIconAndShine) {
    const auto target = HoverOverATwin();
    // Both layers are fetched before the item is destroyed, since they cannot be found through its
    // container afterwards.
    const Ref<GraphicLayer> icon = IconOf(target);
    const Ref<GraphicLayer> shine = ShineOf(target);
    ItemManager::DestroyItem(target);
    Play(kSettled);

    EXPECT_FALSE(ContainerOf(target));
    // The layers still exist but are inactive. The shine's image is switched on again, since a
    // layer given back while disabled would stay invisible for its next user.
    EXPECT_FALSE(icon->SelfSceneNode().ActiveSelf());
    EXPECT_FALSE(shine->SelfSceneNode().ActiveSelf());
    EXPECT_TRUE(shine->Image()->Enabled()) << "ready to be handed out again";
    Release();
}

}  // namespace
}  // namespace BoardManagement

/*
 * Checks which variant of a room's block is on show after a purchase, a preview or a restart, and
 * whether it pops, by reading the active flags and scales of the scene's nodes. Purchases write
 * the choice to the store, previews leave it alone, and a relaunch has to rebuild the same view
 * from the stored keys. The last test covers a node elsewhere that repeats a block's choice.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "rooms/RoomsTest.h"

namespace Rooms {
namespace {

/// The room's content stands below the manager's node.
class RoomItemBlockHolderTest : public RoomsTest {
protected:
    static SceneNode& InRoom(const std::string& path) { return Node("Rooms/A/" + path); }

    /// The active children of a holder, by name, with the placeholder's state.
    static std::string Shown(const std::string& block) {
        // Gives "worn" or "-" for the placeholder and then each active variant, so "- V0" means
        // that V0 alone has replaced it. Two variants on at once would both be listed.
        std::string shown = InRoom("Worn" + block).ActiveSelf() ? "worn" : "-";
        for (const auto& child : InRoom(block).Children()) {
            if (child->ActiveSelf()) shown += " " + child->Name();
        }
        return shown;
    }

    static float ScaleOf(const std::string& path) { return InRoom(path).GetTransform().LocalScale().x; }
};

TEST_F(RoomItemBlockHolderTest, AChoiceIsStoredAndShownAndOnlyASingleVariantPopsThen) {
    LaunchAndShow();
    EXPECT_EQ(Shown("Sign"), "worn");

    Buy("A", "Sign", 0);
    EXPECT_EQ(Shown("Sign"), "- V0");
    // A pop starts at 0.8 of the size and has ended within 0.6 seconds.
    EXPECT_FLOAT_EQ(ScaleOf("Sign/V0"), 0.8F);
    Play(0.6);
    EXPECT_FLOAT_EQ(ScaleOf("Sign/V0"), 1);

    Buy("A", "Sofa", 0, 1);
    EXPECT_EQ(Shown("Sofa"), "- V1");
    EXPECT_FLOAT_EQ(ScaleOf("Sofa/V1"), 1);

    // Choosing again replaces the stored choice at once.
    Buy("A", "Sofa", 4, 0, /*recustomize=*/true);
    EXPECT_EQ(Shown("Sofa"), "- V0");
    Step();
    Relaunch();
    EXPECT_EQ(Saved(RoomItemManager::ChosenVariantKey(0, 10)), 0);
    EXPECT_EQ(Saved(RoomItemManager::ChosenVariantKey(0, 11)), 0);
    // The key holds room and block, so block 10 of room 1 has no choice although block 10 of room
    // 0 has one.
    EXPECT_EQ(Saved(RoomItemManager::ChosenVariantKey(1, 10)), -1);
}

TEST_F(RoomItemBlockHolderTest, APreviewShowsAndPopsTheVariantPartByPartAndStoresNothing) {
    LaunchAndShow();
    const Ref<RoomItemBlock> sofa = Block("A", "Sofa");
    PreviewRoomItemEvent::Get(sofa->roomItems[2]).SendGlobal();
    EXPECT_EQ(Shown("Sofa"), "- V2");
    EXPECT_FLOAT_EQ(ScaleOf("Sofa/V2"), 1);
    // V2 consists of parts, so they pop one by one while the variant itself stays at 1. V0 pops as
    // a whole.
    for (const char* part : {"Sofa/V2/P0", "Sofa/V2/P1", "Sofa/V2/P2"}) EXPECT_FLOAT_EQ(ScaleOf(part), 0.8F) << part;

    PreviewRoomItemEvent::Get(sofa->roomItems[0]).SendGlobal();
    EXPECT_EQ(Shown("Sofa"), "- V0");
    EXPECT_FLOAT_EQ(ScaleOf("Sofa/V0"), 0.8F);
    EXPECT_FALSE(Store().Contains(RoomItemManager::ChosenVariantKey(0, 11)));

    // Looked at again before its pop has ended, a variant still comes to rest at its own size.
    Play(0.1);
    PreviewRoomItemEvent::Get(sofa->roomItems[1]).SendGlobal();
    // V0 is shown again 0.1 seconds into its pop. Taking its size at that moment as the size to
    // return to would leave it too small.
    PreviewRoomItemEvent::Get(sofa->roomItems[0]).SendGlobal();
    EXPECT_FLOAT_EQ(ScaleOf("Sofa/V0"), 0.8F);
    Play(0.6);
    EXPECT_FLOAT_EQ(ScaleOf("Sofa/V0"), 1);
}

TEST_F(RoomItemBlockHolderTest, TheRestoreShowsEveryStoredChoiceAndSkipsOneTheBlockHasNot) {
    // Sign (10) has no variant 7, so it keeps its placeholder and logs a warning; Sofa (11) and
    // Rug (13) get valid choices.
    for (const auto& [block, variant] : {std::pair(10, 7), std::pair(11, 2), std::pair(13, 1)}) {
        Store().SetInt(RoomItemManager::ChosenVariantKey(0, block), variant);
    }
    Store().Push();
    Step();
    Relaunch();
    LaunchAndShow();
    EXPECT_EQ(
        m_Log.Take(LogLevel::Warning, "The saved 'unlocked_room_item_id_0_10' names no variant of the block 'Sign'"),
        1);
    EXPECT_EQ(Shown("Sign"), "worn");
    EXPECT_EQ(Shown("Sofa"), "- V2");
    EXPECT_EQ(Shown("Rug"), "- V1");
    EXPECT_EQ(Shown("Lamp"), "worn");
    // Without a pop.
    EXPECT_FLOAT_EQ(ScaleOf("Sofa/V2/P0"), 1);
    EXPECT_EQ(Block("A", "Sofa")->currentUnlockedItemId, 2);
}

TEST_F(RoomItemBlockHolderTest, AMirrorRepeatsTheChoiceAsItStoodWhenItsRoomWasMade) {
    const std::string mirror = R"(  children:
    - name: Mirror
      components: [ChoiceBasedRoomItem: {m_ItemToBind: Rooms/A/Blocks/Sofa, m_BindedItemRoomId: 0}]
      children: [{name: C0, active: false}, {name: C1, active: false}, {name: C2, active: false}]
    - name: Fade
      components: [SpriteRenderer: {sprite: icons/unknown}, SpriteAlphaAnim: {duration: 0.5}]
)";
    LaunchAndShow(mirror);
    const auto shown = [] {
        // Joins the names of all active children, so two shown at once would read like "C0C2".
        std::string names;
        for (const auto& child : Node("Rooms/Mirror").Children()) names += child->ActiveSelf() ? child->Name() : "";
        return names;
    };
    EXPECT_EQ(shown(), "C0");
    Buy("A", "Sofa", 0, 2);
    // The purchase of V2 leaves the mirror as it is; only the relaunch below turns it to C2.
    EXPECT_EQ(shown(), "C0");

    const auto& fade = Get<SpriteRenderer>("Rooms/Fade");
    EXPECT_LT(fade.GetColor().a, 0.5F);
    Play(0.5);
    EXPECT_EQ(fade.GetColor(), Color::White());

    Step();
    Relaunch();
    Launch(mirror);
    Step();
    EXPECT_EQ(shown(), "C2");
}

}  // namespace
}  // namespace Rooms

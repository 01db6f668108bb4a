/*
 * Checks what a box and a lock do to an item: which layers are drawn, which board events are
 * refused, what the texts say and what a saved record keeps. The drawn fixture describes each
 * layer as its sprite's name followed by its sorting, and the tests compare these texts with the
 * layers of an item's container. Covers are added at placement or later and taken off through
 * their interfaces, with time played in between so that fades can finish. A second fixture without
 * graphics counts the failed requests for a layer.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/components/Hidden.h"
#include "board/components/Locked.h"
#include "board/graphics/BoardGraphicsTest.h"
#include "engine/content/Resources.h"
#include "engine/ui/PointerEvent.h"
#include "events/settings/GlobalSettings.h"
#include "shell/helpers/UIExtensions.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The colour expected on an icon under a lock. Its alpha is 1, so the lock also makes a
// see-through icon opaque.
constexpr Color kDimmed{0.8F, 0.8F, 0.8F, 1};
// Time to play after a cover is taken off, so that its layer is gone before the layers are listed.
constexpr double kFadedOut = 0.2;

/// The name of the sprite that the board shows for this path.
std::string Shown(std::string_view path) {
    // Goes through NullSafe as the board does, so the expected name also fits when the sprite is
    // missing and another is shown in its place.
    return Helpers::UIExtensions::NullSafe(Resources::Load<Sprite>(path))->Name();
}

class HiddenAndLockedTest : public BoardGraphicsTest {
protected:
    HiddenAndLockedTest() {
        // Gives the icon and the scale recognisable values, which the record test can find again
        // in a copy.
        WriteContent("data/Items/Pie.yaml",
                     ChainYaml("Pie", 2, 1, ", IconRenderer: {icon: icons/gold, scaleOnBoard: 0.8}"));
    }

    void SetUp() override {
        BoardGraphicsTest::SetUp();
        // Has to come after the base's SetUp, because the sprite lookup needs the resources that
        // it prepares.
        m_Box = fmt::format("{} {}", Shown(Hidden::kSpritePath), GraphicLayer::kHidden);
        m_Lock = fmt::format("{} {}", Shown(Locked::kSpritePath), GraphicLayer::kLocked);
    }

    // Uses a fixed name and looks nothing up, so it can be set before SetUp runs.
    const std::string m_Cup = fmt::format("cup {}", GraphicLayer::kIcon);
    /// Once the database is there to stand in for art that is missing.
    std::string m_Box;
    std::string m_Lock;
};

TEST_F(HiddenAndLockedTest, ABoxHidesAllOfItsItemAndALockDimsTheIcon) {
    const auto plain = Place("Tea1", 0);
    const auto hidden = PlaceWith<Hidden>("Tea1", 1);
    const auto locked = PlaceWith<Locked>("Tea1", 2);
    const auto both = PlaceWith<Hidden, Locked>("Tea1", 3);
    Play(kSettled);

    EXPECT_THAT(LayersOf(plain), ElementsAre(m_Cup));
    EXPECT_THAT(LayersOf(hidden), ElementsAre(m_Box));
    // The lock comes after the icon in the list and leaves it visible. A box replaces the icon,
    // and with both covers the box alone is drawn, without a lock on top.
    EXPECT_THAT(LayersOf(locked), ElementsAre(m_Cup, m_Lock));
    EXPECT_THAT(LayersOf(both), ElementsAre(m_Box));

    EXPECT_EQ(IconOf(plain)->Image()->GetColor(), Color::White());
    EXPECT_EQ(IconOf(locked)->Image()->GetColor(), kDimmed);
    const Ref<GraphicLayer> lock = ContainerOf(locked)->GraphicLayers().back();
    EXPECT_EQ(lock->Rect().GetRect().Size(), BoardSlot::Size()) << "the icon is a little larger than its slot";
    const Ref<GraphicLayer> box = ContainerOf(hidden)->GraphicLayers().front();
    // The box may stand slightly tilted, by no more than 2 to either side.
    EXPECT_LE(std::abs(ToEuler(box->SelfTransform().Rotation()).z), 2);

    // A countdown leaves its icon a little see-through; under a lock it is opaque.
    IconOf(plain)->Image()->SetColor({0.75F, 0.75F, 0.75F, 0.95F});
    plain->AddComponent<Locked>();
    // The tint is set and not multiplied in: 0.75 * 0.8 would give 0.6, but the expected channels
    // are 0.8.
    EXPECT_EQ(IconOf(plain)->Image()->GetColor(), kDimmed);
}

TEST_F(HiddenAndLockedTest, AnUncoveredItemShowsItsDimmedIconUnderTheLockWhichLeavesTheTintWhenTakenOff) {
    const auto item = PlaceWith<Hidden, Locked>("Tea1", 0);
    Play(kSettled);
    // With the box gone, the lock still applies, so the new icon must appear dimmed at once along
    // with the lock's own layer.
    item->RemoveComponent<IHidden>();
    Play(kFadedOut);
    EXPECT_THAT(LayersOf(item), ElementsAre(m_Cup, m_Lock));
    EXPECT_EQ(IconOf(item)->Image()->GetColor(), kDimmed);

    item->RemoveComponent<ILocked>();
    Play(kFadedOut);
    EXPECT_THAT(LayersOf(item), ElementsAre(m_Cup));
    // The tint outlasts the lock: nothing sets the icon back to white when the lock is removed.
    EXPECT_EQ(IconOf(item)->Image()->GetColor(), kDimmed);

    PointerEvent pointer;
    // Shows that the item works again in spite of its tint: the drag is accepted and the text is
    // that of an uncovered item.
    const auto drag = BeginDragEvent::Get(Slot(0), pointer);
    item->SendToComponents(*drag);
    EXPECT_EQ(drag->result, EventResult::Success);
    std::string text;
    item->GetDescriptionText(text);
    EXPECT_EQ(text, "Level 1. Merge to create next level!");
}

TEST_F(HiddenAndLockedTest, BothRefuseTapsDragsAndSwapsButOnlyTheBoxRefusesMerges) {
    const auto hidden = PlaceWith<Hidden>("Tea1", 0);
    const auto locked = PlaceWith<Locked>("Tea1", 1);
    const auto dropped = Place("Tea1", 2);
    // Each row holds what differs between the two covers. The refusals that they share are checked
    // with fixed values in the loop.
    const struct {
        const char* what;
        std::shared_ptr<ItemInstance> item;
        EventResult merge;
        std::string description;
        Ref<Sprite> icon;
    } cases[] = {
        {"hidden", hidden, EventResult::Canceled, std::string(Hidden::kDescription),
         Resources::Load<Sprite>(Hidden::kSpritePath)},
        {"locked", locked, EventResult::Success, fmt::format("Level 1. {}", Locked::kDescription),
         Resources::Load<Sprite>("icons/cup")},
    };
    for (const auto& each : cases) {
        const auto click = ClickEvent::Get(each.item->GetSlot());
        each.item->SendToComponents(*click);
        EXPECT_EQ(click->result, EventResult::Canceled) << each.what;

        PointerEvent pointer;
        // Set beforehand, so that the later check can show that a refused drag also clears the
        // target.
        pointer.dragTarget = each.item->GetSlot();
        const auto drag = BeginDragEvent::Get(each.item->GetSlot(), pointer);
        each.item->SendToComponents(*drag);
        EXPECT_EQ(drag->result, EventResult::Canceled) << each.what;
        EXPECT_FALSE(pointer.dragTarget) << each.what;

        const auto swap = MoveValidateEvent::Get();
        each.item->SendToComponents(*swap);
        EXPECT_EQ(swap->result, EventResult::Canceled) << each.what;

        // The event is sent to the target alone and serves as a question. No merge takes place, so
        // the same dropped tea can be used for both rows.
        const auto merge = MergeEvent::Get(dropped->GetSlot(), each.item->GetSlot());
        each.item->SendToComponents(*merge);
        EXPECT_EQ(merge->result, each.merge) << each.what;

        std::string text;
        each.item->GetDescriptionText(text);
        // The box's text stands alone and gives away no level, while the lock's text follows the
        // level.
        EXPECT_EQ(text, each.description) << each.what;
        EXPECT_EQ(each.item->GetDescriptionIcon(), each.icon) << each.what;

        EXPECT_FALSE(each.item->CanBeSold() || each.item->CanBeTrashed() || each.item->IsOrderable()) << each.what;
    }
}

TEST_F(HiddenAndLockedTest, ARecordHoldsTheStatesByTheirTagsAloneAndTheIconComesFromTheTemplate) {
    const auto pie = PlaceWith<Hidden, Locked>("Pie1", 0);
    const std::string record = JsonSerialization::Serialize(*pie);
    // The object closes right after its type, so neither the icon nor the scale is written. The
    // copy has to get both from its template.
    EXPECT_THAT(record, HasSubstr(R"({"$type":"BoardManagement.Components.IconRenderer, GameLogic"})"));
    EXPECT_THAT(record, HasSubstr(R"({"$type":"BoardManagement.Components.Hidden, GameLogic"})"));
    EXPECT_THAT(record, HasSubstr(R"({"$type":"BoardManagement.Components.Locked, GameLogic"})"));

    const auto copy = ItemManager::CreateItemSerialize(Slot(1), pie);
    EXPECT_TRUE(copy->IsHidden() && copy->IsLocked());
    // A hidden item has no icon layer, so the box must go before the icon can be measured. The
    // lock may stay.
    copy->RemoveComponent<IHidden>();
    const auto renderer = copy->GetComponent<IconRenderer>();
    EXPECT_EQ(renderer->icon, Resources::Load<Sprite>("icons/gold"));
    EXPECT_FLOAT_EQ(renderer->scaleOnBoard, 0.8F);
    // Width is the item's scale times the slot's width times the global multiplier, so a scale
    // lost in the copy would show in the drawn size as well.
    const float iconSize = 0.8F * BoardSlot::Size().x * GlobalSettings::Get().BoardItemIconSizeMultiplier;
    EXPECT_FLOAT_EQ(IconOf(copy)->Rect().GetRect().width, iconSize);
}

/// A board that nobody draws, so that no layer is ever given.
class UndrawnBoardTest : public BoardTest {
protected:
    UndrawnBoardTest() { WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 1, ", IconRenderer")); }
    void SetUp() override { AddBoard(2, 1); }
};

TEST_F(UndrawnBoardTest, ALayerThatIsNotGivenIsAskedForAgainAndTheBoxCoversAllTheSame) {
    const auto plain = Place("Tea1", 0);
    // Placing the item asks for one icon layer and fails once. Taking the entry here keeps it out
    // of the count below.
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Create graphic not successful"), 1);

    // The box is added before the item reaches the board, so its icon is not asked for even once.
    const auto prototype = ItemManager::InstantiateFromTemplate(Template("Tea1"));
    prototype->AddComponent<Hidden>();
    const auto hidden = ItemManager::CreateItem(Slot(1), prototype);
    // Creating the item asks for the box's layer once and this update asks again, which makes the
    // two failures. Requests for the icon would raise the count.
    hidden->UpdateGraphics();
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Create graphic not successful"), 2) << "the box, and not the icon";
}

}  // namespace
}  // namespace BoardManagement

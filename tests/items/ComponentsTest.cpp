/*
 * Places items from the test fixture, sends them one event or query at a time and checks what
 * their components leave in the event, the text or the icon. Some tests attach a small component
 * of their own, or take ChainMember or Draggable off, to show which component an answer comes
 * from. The last test uses no placed item and works on a ComponentCollection directly.
 */
#include <stdexcept>
#include <string>

#include "engine/ui/PointerEvent.h"
#include "items/ItemsTest.h"
#include "items/components/ChainMember.h"
#include "items/components/Draggable.h"

namespace BoardManagement {
namespace {

class ComponentsTest : public ItemsTest {
protected:
    static std::string Description(const std::shared_ptr<ItemInstance>& item) {
        std::string text;
        item->GetDescriptionText(text);
        return text;
    }
};

TEST_F(ComponentsTest, OnlyEqualItemsBelowTheTopMerge) {
    // Loses its ChainMember but keeps its slot, and serves as the source of the last case.
    const auto chainless = Place("Tea1");
    chainless->RemoveComponent<ChainMember>();
    const struct {
        const char* what;
        Ref<BoardSlot> from;
        const char* onto;
        // The result and the consumed flag expected after the send. A refusal does not always
        // consume the event: another level or chain leaves it open, while a top item or a source
        // without a chain ends it.
        EventResult result;
        bool isConsumed;
    } cases[] = {
        {"equal", Place("Tea2")->GetSlot(), "Tea2", EventResult::Success, false},
        {"another level", Place("Tea1")->GetSlot(), "Tea2", EventResult::Canceled, false},
        {"another chain", Place("Bun1")->GetSlot(), "Tea1", EventResult::Canceled, false},
        {"the top", Place("Tea3")->GetSlot(), "Tea3", EventResult::Canceled, true},
        {"nothing", StandIns::AddSlot(), "Tea1", EventResult::Canceled, false},
        {"no chain", chainless->GetSlot(), "Tea1", EventResult::Canceled, true},
    };
    for (const auto& each : cases) {
        const auto target = Place(each.onto);
        const auto merge = MergeEvent::Get(each.from, target->GetSlot());
        // The event starts with the opposite of the expected result, so a target that writes
        // nothing fails the case. Where Canceled is expected it starts as Success.
        merge->result = each.result == EventResult::Success ? EventResult::Canceled : EventResult::Success;
        target->SendToComponents(*merge);
        EXPECT_EQ(merge->result, each.result) << each.what;
        EXPECT_EQ(merge->IsConsumed(), each.isConsumed) << each.what;
    }
    // Only the chainless source is logged. The empty slot of the case "nothing" is refused without
    // this message, or the count would be 2.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "no chain member component in source item instance"), 1);
}

TEST_F(ComponentsTest, OtherTextsStandBetweenTheLevelAndTheHintUnlessTheTemplateHasItsOwn) {
    struct Countdown : StandIns::Playing<> {
        void GetEventListeners(EventListenerCollection& listeners) override {
            listeners.AddListener(Bind<&Countdown::OnText>(this));
        }
        void OnText(GetDescriptionTextEvent& evt) {
            *evt.StringBuilder += "0:59 ";
            // Comes back as the return value of GetDescriptionText, which the test expects to be
            // true.
            evt.RequiresContinuousUpdate = true;
        }
    };
    EXPECT_EQ(Description(Place("Tea3")), "Max Level. ");

    // Countdown joins after ChainMember, yet its text has to land between the level and the hint,
    // not behind both.
    const auto tea = Place("Tea1");
    tea->AddComponent<Countdown>();
    std::string text;
    EXPECT_TRUE(tea->GetDescriptionText(text));
    EXPECT_EQ(text, "Level 1. 0:59 Merge to create next level!");

    tea->Template()->OverrideDescription = true;
    EXPECT_EQ(Description(tea), "Item Description");
    // The override stays on, but with an empty description the components' texts show again.
    // ChainMember is gone too, so neither level nor hint surrounds "0:59 ".
    tea->Template()->visibleDescription.clear();
    tea->RemoveComponent<ChainMember>();
    EXPECT_EQ(Description(tea), "0:59 ");
}

TEST_F(ComponentsTest, AnItemWithoutAnIconDoesNotShowThatOfTheLastOne) {
    struct Cup : StandIns::Playing<> {
        void GetEventListeners(EventListenerCollection& listeners) override {
            listeners.AddListener(Bind<&Cup::OnIcon>(this));
        }
        void OnIcon(GetDescriptionIconEvent& evt) { evt.Icon = Resources::Load<Sprite>("icons/cup"); }
    };
    // The tea with an icon is asked first, so that an icon left over from its query would show up
    // in the second tea's answer.
    const auto tea = Place("Tea1");
    tea->AddComponent<Cup>();
    EXPECT_EQ(tea->GetDescriptionIcon()->Name(), "cup");
    EXPECT_FALSE(Place("Tea1")->GetDescriptionIcon());
}

TEST_F(ComponentsTest, ADraggableItemAgreesToADragThatNobodyHasRefused) {
    const auto tea = Place("Tea1");
    // Sends a drag that already carries the given result and returns what the components made of
    // it.
    const auto answer = [&](EventResult before) {
        PointerEvent pointer;
        const auto drag = BeginDragEvent::Get(tea->GetSlot(), pointer);
        drag->result = before;
        tea->SendToComponents(*drag);
        return drag->result;
    };
    // None becomes Success, but an earlier Canceled stands.
    EXPECT_EQ(answer(EventResult::None), EventResult::Success);
    EXPECT_EQ(answer(EventResult::Canceled), EventResult::Canceled);

    const auto move = MoveValidateEvent::Get();
    tea->SendToComponents(*move);
    EXPECT_EQ(move->result, EventResult::Success);

    // Without Draggable the None stays, so the Success above was that component's answer.
    tea->RemoveComponent<Draggable>();
    EXPECT_EQ(answer(EventResult::None), EventResult::None);
}

TEST_F(ComponentsTest, ACollectionChecksItsPositionsAndGoesByIdentity) {
    // Both are of the same class, so only identity tells them apart: removing the first must not
    // take out the second.
    const auto first = std::make_shared<Draggable>();
    const auto second = std::make_shared<Draggable>();
    ComponentCollection components({second});
    EXPECT_FALSE(components.Remove(*first));
    components.Insert(0, first);
    EXPECT_EQ(components.IndexOf(*second), 1);

    // The collection holds two components here, so 3 lies beyond the end even for an insert, and 2
    // is the first position with nothing to remove.
    EXPECT_THROW(components.Insert(3, first), std::out_of_range);
    EXPECT_THROW(components.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(components.Add(nullptr), MissingReferenceError);
    // A ChainMember takes template parameters only from its own kind, not from a Draggable.
    EXPECT_THROW(ChainMember().FillTemplateParameters(*first), InvalidCastError);
}

}  // namespace
}  // namespace BoardManagement

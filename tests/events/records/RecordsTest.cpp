/*
 * Checks the pooled event records. A handle from Get returns its record when it goes out of scope,
 * and a later Get may hand out the same object, so fields left over from one sender could reach
 * the next. The tests therefore dirty a record, let go of it and look at what the following Get
 * delivers. Others count the records held at once and check the typed content of popups.
 */
#include <string>

#include "events/EventsTest.h"
#include "events/records/AdEvents.h"
#include "events/records/BoardEvents.h"
#include "events/records/CatalogueEvents.h"
#include "events/records/DragEvents.h"
#include "events/records/EconomyEvents.h"
#include "events/records/InterfaceEvents.h"
#include "events/records/ItemEvents.h"
#include "events/records/PresentationEvents.h"
#include "events/records/RoomEvents.h"
#include "events/records/SceneEvents.h"

namespace BoardManagement {
namespace {

using Records = EventsTest;

TEST_F(Records, ComeBackResetButKeepWhatGetDoesNotSet) {
    // Kept as a bare address beyond the handle's life, only to be compared with the record that
    // the second Get returns.
    const MergeEvent* first = nullptr;
    {
        const auto merge = MergeEvent::Get(nullptr, nullptr);
        first = &*merge;
        merge->level = 5;
        merge->wasLocked = true;
        merge->result = EventResult::Success;
        merge->Consume();
    }
    const auto merge = MergeEvent::Get(nullptr, nullptr);
    EXPECT_EQ(&*merge, first);
    EXPECT_EQ(merge->result, EventResult::None);
    EXPECT_FALSE(merge->IsConsumed());
    EXPECT_FALSE(merge->wasLocked);
    // Get leaves level alone, so the 5 survives; a sender that depends on the level has to set it
    // each time.
    EXPECT_EQ(merge->level, 5);
}

TEST_F(Records, DoNotLeakTheLastSendersChoices) {
    // The temporary handle dies at the end of this statement, so the next Get meets the record
    // whose waitTime was just 0.
    UI::PopupExitEvent::Get(0);
    EXPECT_FLOAT_EQ(UI::PopupExitEvent::Get()->waitTime, 0.7F);

    Shop::PurchaseItemEvent::Get(true)->index = 2;
    EXPECT_EQ(Shop::PurchaseItemEvent::Get(true)->index, 4);

    ResourceManagement::SpendResourceEvent::Get(ResourceType::Gold, 1, "inventory");
    EXPECT_EQ(ResourceManagement::SpendResourceEvent::Get(ResourceType::Gold, 1)->context, "");

    CreateGraphicEvent::Get(nullptr, nullptr, 0, false, Vec2(2), Vec2(3));
    const auto graphic = CreateGraphicEvent::Get(nullptr, nullptr, 0, false);
    EXPECT_EQ(graphic->Size, Vec2(1));
    EXPECT_EQ(graphic->Offset, Vec2(0));

    std::string text;
    GetDescriptionTextEvent::Get(text)->RequiresContinuousUpdate = true;
    EXPECT_FALSE(GetDescriptionTextEvent::Get(text)->RequiresContinuousUpdate);
}

TEST_F(Records, ComplainFromTheSixthInUseAtOnce) {
    std::vector<Pooled<MergeEvent>> held;
    held.reserve(7);
    for (int i = 0; i < 7; ++i) held.push_back(MergeEvent::Get(nullptr, nullptr));
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "6 instances of MergeEvent have been created in total."), 1);
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "7 instances of MergeEvent have been created in total."), 1);

    // All seven records are back before the second round, which can thus be served without
    // creating an eighth.
    held.clear();
    for (int i = 0; i < 7; ++i) held.push_back(MergeEvent::Get(nullptr, nullptr));
}

TEST_F(Records, PopupContentIsCheckedAndEachPopupHasItsOwnListeners) {
    // Never defined: these classes serve only as template arguments that make two distinct event
    // types.
    class Greeter;
    class Other;
    struct Greeting : UI::IPopupContent {
        explicit Greeting(std::string words) : text(std::move(words)) {}
        std::string text;
    };
    struct Farewell : UI::IPopupContent {};

    std::string shown;
    Listen<Shop::ShowPopupEvent<Greeter>>([&](auto& evt) { shown += evt.template ContentAs<Greeting>().text; });
    Shop::ShowPopupEvent<Greeter>::Get(Greeting("hello")).SendGlobal();
    Shop::ShowPopupEvent<Other>::Get(Greeting("again")).SendGlobal();
    // ContentAs<Greeting> rejects the Farewell before anything is appended, and the failure goes
    // to the log instead of to the sender.
    Shop::ShowPopupEvent<Greeter>::Get(Farewell()).SendGlobal();

    EXPECT_EQ(shown, "hello");
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "The popup's content is no"), 1);
}

}  // namespace
}  // namespace BoardManagement

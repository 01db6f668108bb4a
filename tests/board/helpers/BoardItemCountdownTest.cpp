/*
 * Records what a countdown tells the board, as short strings in the order of arrival, and compares
 * whole sequences. Listeners and the completion callback all write to one list, so the tests fix
 * the order between ring, save and completion. Load builds a counter from a JSON record, Pass lets
 * time go by, and Take returns what was heard since the last Take.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/helpers/CountdownTest.h"
#include "board/helpers/ItemInstanceOfflineCounter.h"
#include "events/records/BoardEvents.h"
#include "events/records/PresentationEvents.h"

namespace BoardManagement::Helpers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A countdown of three ticks for an item on slot 1, and all that it tells the board.
class BoardItemCountdownTest : public CountdownTest {
protected:
    // Three ticks of 1000. Percentages are shares of this length, so 2000 left reads as 0.67 and
    // 1000 as 0.33.
    static constexpr int64_t kCountdown = 3000;

    void SetUp() override {
        CountdownTest::SetUp();
        m_Item = Place("Tea1", 1);
        Listen<CreateTimerEvent>([this](auto& evt) { Hear("ring {:.2f}", evt.percentage); }, {}, Channel::kBoard);
        Listen<UpdateTimerEvent>([this](auto& evt) { Hear("fill {:.2f}", evt.percentage); }, {}, Channel::kBoard);
        Listen<DestroyTimerEvent>([this](auto&) { Hear("unring"); }, {}, Channel::kBoard);
        Listen<ForceSerializeBoardSlotEvent>([this](auto& evt) { Hear("save {}", evt.slot->GetIndex()); }, {},
                                             Channel::kBoard);
        Load("{}");
    }

    // Replaces the counter by one restored from the record; "{}" gives one with nothing saved. The
    // completion callback is set on the new counter each time, as it does not carry over from the
    // old one.
    void Load(std::string_view record) {
        m_Counter = std::make_shared<ItemInstanceOfflineCounter>();
        JsonSerialization::Read(JsonValue::Parse(record), *m_Counter);
        m_Counter->SetEventChannel(Channel::kBoard);
        m_Counter->Initialize(m_Item, 1000);
        m_Counter->SetInitialCountdown(kCountdown);
        m_Counter->SetOnComplete(Unowned([this] {
            // Notes the state before the reaction runs, as a reaction that restarts the counter
            // would change it. "ended" therefore shows that the counter is already inactive when
            // its owner is told.
            Hear("complete, {}", m_Counter->IsActive() ? "running" : "ended");
            if (m_Reaction) m_Reaction();
        }));
    }

    template <class... Args>
    void Hear(fmt::format_string<Args...> format, Args&&... args) {
        m_Heard.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // Empties the list while returning it, so each check sees only what is new.
    std::vector<std::string> Take() { return std::exchange(m_Heard, {}); }

    static std::string Running(int64_t executedAt, int64_t remainingTime) {
        // Doubled braces are how fmt writes a single one; the result is a plain JSON object.
        return fmt::format(R"({{"executedAt":{},"isActive":true,"remainingTime":{}}})", executedAt, remainingTime);
    }

    std::shared_ptr<ItemInstance> m_Item;
    std::shared_ptr<ItemInstanceOfflineCounter> m_Counter;
    std::vector<std::string> m_Heard;
    std::function<void()> m_Reaction;
};

TEST_F(BoardItemCountdownTest, EachTickFillsTheRingAndSavesTheSlotBeforeTheTimeIsTakenOff) {
    m_Counter->SetShowGraphic(true);
    m_Counter->Start();
    Pass(kCountdown);
    // Each tick reports the share before its own time is taken off, so the first fills to 1.00 and
    // the last to 0.33, never to 0. The ring is removed before the owner hears of the completion.
    EXPECT_THAT(Take(), ElementsAre("ring 1.00", "fill 1.00", "save 1", "fill 0.67", "save 1", "fill 0.33", "save 1",
                                    "unring", "complete, ended"));
    Pass(kCountdown);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(BoardItemCountdownTest, AnOwnerThatRestartsFromItsCompletionGetsAFreshCountdownWithItsRing) {
    m_Reaction = [this] { m_Counter->Start(); };
    m_Counter->SetShowGraphic(true);
    // Starts with 1000 of 3000, hence 0.33. The restart from the reaction passes no time and gets
    // the full length, hence 1.00.
    m_Counter->Start(1000);
    Pass(1000);
    EXPECT_THAT(Take(), ElementsAre("ring 0.33", "fill 0.33", "save 1", "unring", "complete, ended", "ring 1.00"));
    Pass(1000);
    EXPECT_THAT(Take(), ElementsAre("fill 1.00", "save 1"));
}

// A resume makes up for the time since executedAt in one tick. With 2000 left and 1000 gone, 1000
// remains and the ring opens at 0.33. With 7500 gone, two countdowns of 3000 fit, so completion is
// heard twice. A time in the future takes nothing off, and the ring opens at 0.67.
TEST_F(BoardItemCountdownTest, AResumeCatchesUpInOneTickAndShowsTheRingOnlyIfTimeIsLeft) {
    const struct {
        const char* name;
        std::string record;
        bool restart;
        std::vector<std::string> heard;
    } cases[] = {
        {"time left", Running(kNow - 1000, 2000), false, {"fill 0.67", "save 1", "ring 0.33"}},
        {"two countdowns over",
         Running(kNow - 7500, 3000),
         false,
         {"fill 1.00", "save 1", "complete, ended", "complete, ended"}},
        {"restarted on the way",
         Running(kNow - 3000, 3000),
         true,
         {"fill 1.00", "save 1", "complete, ended", "ring 1.00"}},
        // As after a game time that could not be read, and began again at 0.
        {"last ticked in the future", Running(kNow + 3'600'000, 2000), false, {"fill 0.67", "save 1", "ring 0.67"}},
        {"not running", R"({"isActive":false,"remainingTime":2000})", false, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The records are counted from kNow, so the clock has to return there after the Pass of
        // the case before.
        GameTime().SetValue(kNow);
        Load(each.record);
        m_Reaction = [&] {
            if (each.restart) m_Counter->Start();
        };
        m_Counter->SetShowGraphic(true);
        m_Counter->TryContinueNewSession();
        EXPECT_EQ(Take(), each.heard);
        if (m_Counter->IsActive()) {
            // A resumed counter ticks from the present, even where the record lay in the future;
            // otherwise the Pass below would bring no save.
            EXPECT_EQ(m_Counter->ExecutedAt(), kNow);
            Pass(1000);
            EXPECT_THAT(Take(), testing::Contains("save 1"));
        }
        m_Counter->Dispose();
        // Throws away what Dispose announced, so that it is not heard in the next case.
        Take();
    }
}

TEST_F(BoardItemCountdownTest, AnItemThatGoesTakesItsRingAndItsTicksWithIt) {
    const Ref<Image> icon = IconOf(m_Item)->Image();
    m_Counter->SetShowGraphic(true);
    m_Counter->Start();
    Take();
    // While the ring shows, the icon below it is dimmed, and Dispose has to give it back its
    // white.
    EXPECT_EQ(icon->GetColor(), ItemInstanceOfflineCounter::kDimmedIcon);
    m_Counter->Dispose();
    EXPECT_THAT(Take(), ElementsAre("unring"));
    EXPECT_EQ(icon->GetColor(), Color::White());
    Pass(kCountdown);
    // A disposed counter stays silent even when completed by hand: the owner's callback is not
    // called.
    m_Counter->Complete();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(BoardItemCountdownTest, TheRingIsAskedForOnceAndTakenAwayOnlyIfItWasThere) {
    m_Counter->SetShowGraphic(true);
    m_Counter->Start(2000);
    // Starting again while the ring is up asks for no second one; the only ring heard is the
    // first, at 2000 of 3000.
    m_Counter->Start();
    EXPECT_THAT(Take(), ElementsAre("ring 0.67")) << "the first ring keeps filling";

    // This counter is not told to show a graphic, so stopping and disposing of it must not take
    // away a ring that it never asked for.
    Load("{}");
    m_Counter->Start();
    m_Counter->Stop();
    m_Counter->Dispose();
    EXPECT_THAT(Take(), IsEmpty()) << "without a ring, the icon is the owner's to colour";
}

}  // namespace
}  // namespace BoardManagement::Helpers

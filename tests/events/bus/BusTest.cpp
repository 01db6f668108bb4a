/*
 * Checks how the global event bus orders, stops and isolates its handlers, and how its records and
 * tables are reused. Handlers made by Says() add a letter to one string, so an expected text such
 * as "ebacd" gives both who was called and in what order. Send() takes a record from the pool,
 * sends it on a channel and returns the letters, leaving the string empty for the next send.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Graveyard.h"
#include "events/EventsTest.h"
#include "events/records/DragEvents.h"

namespace BoardManagement {
namespace {

using Ping = MoveValidateEvent;

class Ear : public SceneBehaviour {
public:
    // The result is the trace of this handler, as it writes no letter.
    void Hear(Ping& evt) { evt.result = EventResult::Success; }
};

class Bus : public EventsTest {
protected:
    /// A handler that writes its letter down, and then does what the test wants.
    EventListener<Ping> Says(char letter, std::function<void(Ping&)> then = {}) {
        return Handler<Ping>([this, letter, then = std::move(then)](Ping& evt) {
            m_Heard += letter;
            if (then) then(evt);
        });
    }

    std::string Send(int channel = Channel::kGame) {
        Ping::Get().SendGlobal(channel);
        return std::exchange(m_Heard, {});
    }

    std::string m_Heard;
};

TEST_F(Bus, CallsByPriorityThenByRegistrationOnTheChannelOnly) {
    GEM::AddListener(Says('a'));
    GEM::AddListener(Says('b'), Priority::Critical);
    GEM::AddListener(Says('c'));
    GEM::AddListener(Says('d'), Priority::VeryLow);
    // Lower numbers come first, and a value without a name is accepted: -5 goes before Critical.
    GEM::AddListener(Says('e'), static_cast<Priority>(-5));
    GEM::AddListener(Says('x'), Priority::Critical, Channel::kBoard);

    EXPECT_EQ(Send(), "ebacd");
    EXPECT_EQ(Send(Channel::kBoard), "x");
}

TEST_F(Bus, AConsumedRecordStopsAndStillReachesTheFirstHandlerOfItsNextSend) {
    const auto refuse = [](Ping& evt) {
        evt.result = EventResult::Canceled;
        evt.Consume();
    };
    GEM::AddListener(Says('a', refuse), Priority::Critical, Channel::kBoard);
    GEM::AddListener(Says('b'), Priority::Normal, Channel::kBoard);
    GEM::AddListener(Says('c'));
    GEM::AddListener(Says('d'));

    // The handle keeps the record out of the pool, so it goes into the second send still consumed
    // and canceled. That is looked at after a handler has run, not before, so 'c' hears it and 'd'
    // does not.
    const auto ping = Ping::Get().SendGlobal(Channel::kBoard);
    EXPECT_EQ(SendGlobal(*ping).result, EventResult::Canceled);
    EXPECT_EQ(m_Heard, "ac");
}

TEST_F(Bus, OnlyAChannelThatNobodyEverUsedFailsAndTheRecordStillGoesBack) {
    GEM::AddListener(Says('a'));
    // No one listens for this event, but 'a' has put the channel in use, so the result just stays
    // None.
    EXPECT_EQ(MergeEvent::Get(nullptr, nullptr).SendGlobal()->result, EventResult::None);

    // More often than a pool grows in silence.
    for (int i = 0; i < 8; ++i) {
        // If a throwing send kept its record, the pool would have to grow during this loop.
        EXPECT_THAT([] { MergeEvent::Get(nullptr, nullptr).SendGlobal(7); },
                    testing::ThrowsMessage<std::logic_error>(testing::StrEq("No MergeEvent listeners for channel 7")));
    }
}

TEST_F(Bus, EveryChannelNumberIsOneOfItsOwn) {
    GEM::AddListener(Says('a'), Priority::Normal, 3);
    GEM::AddListener(Says('b'), Priority::Normal, 64);
    GEM::AddListener(Says('c'), Priority::Normal, 100'000);
    GEM::AddListener(Says('d'), Priority::Normal, -3);

    const std::pair<int, std::string> heard[] = {{3, "a"}, {64, "b"}, {100'000, "c"}, {-3, "d"}};
    for (const auto& [channel, letter] : heard) EXPECT_EQ(Send(channel), letter) << channel;
    // Neighbours of the used numbers, and -1, are still unknown, so no number is folded onto
    // another.
    for (const int never : {2, 63, 65, -1}) EXPECT_THROW(Send(never), std::logic_error) << never;
}

TEST_F(Bus, RemovalTakesOneRegistrationFromEachChannel) {
    const auto handler = Says('a');
    // Removing a handler that was never added does nothing.
    GEM::RemoveListener(handler);
    for (const int channel : {0, 0, 1}) GEM::AddListener(handler, Priority::Normal, channel);
    EXPECT_EQ(Send(), "aa");

    // Channel 0 had it twice and keeps one. Channel 1 loses its last one but stays known, so
    // sending there is silent and does not throw.
    GEM::RemoveListener(handler);
    EXPECT_EQ(Send(), "a");
    EXPECT_EQ(Send(1), "");
}

TEST_F(Bus, AFailingHandlerIsLoggedAndOnlyItsConsumingStopsTheRest) {
    GEM::AddListener(Says('a', [](Ping&) { throw std::runtime_error("spilt"); }));
    GEM::AddListener(Says('b', [](Ping& evt) {
        // Consuming counts although the handler fails right after it, so 'c' is not called. The
        // failure of 'a' alone did not keep 'b' from running.
        evt.Consume();
        throw std::runtime_error("burnt");
    }));
    GEM::AddListener(Says('c'));

    EXPECT_EQ(Send(), "ab");
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "spilt"), 1);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Exception in event handler"), 1);
}

TEST_F(Bus, ChangesDuringASendCountFromTheNextOneEvenIfThatIsNested) {
    const auto removed = Says('c');
    EventListener<Ping> first;
    // The handler is captured by reference because it has to remove itself, and it has no value
    // until this assignment is done.
    first = Says('a', [&](Ping&) {
        GEM::RemoveListener(first);
        GEM::RemoveListener(removed);
        GEM::AddListener(Says('n'), Priority::Critical);
        m_Heard += '(';
        Ping::Get().SendGlobal();
        m_Heard += ')';
        GEM::AddListener(Says('z'), Priority::VeryLow);
    });
    for (const auto& handler : {first, Says('b'), removed}) GEM::AddListener(handler);

    // The outer send keeps the list it began with, so 'c' is still called after its removal. The
    // nested one already sees 'n' and no longer 'a' or 'c', while 'z' is added after it.
    EXPECT_EQ(Send(), "a(nb)bc");
    EXPECT_EQ(Send(), "nbz");
}

TEST_F(Bus, AHandlerWhoseObjectIsGoneIsSkipped) {
    Ear& ear = SceneNode::Create("Ear").AddComponent<Ear>();
    GEM::AddListener(Bind<&Ear::Hear>(&ear));
    EXPECT_EQ(Ping::Get().SendGlobal()->result, EventResult::Success);
    Destroy(ear.Node());
    Step();
    // The channel stays known when its handler's object is gone, so this gives None and does not
    // throw.
    EXPECT_EQ(Ping::Get().SendGlobal()->result, EventResult::None);

    auto later = std::make_shared<Reaction<Ping>>([this](Ping&) { m_Heard += 'b'; });
    // The object behind the second handler goes while the send is under way, and even then it is
    // skipped.
    GEM::AddListener(Says('a', [&later](Ping&) { later.reset(); }));
    GEM::AddListener(later->Handler());
    GEM::AddListener(Says('c'));
    EXPECT_EQ(Send(), "ac");
}

TEST_F(Bus, SendsGoToTheBusAndPoolsOfTheRunAsItIsNow) {
    // Holding six records at once forces the pool to make new ones, which it reports as an error.
    const auto heldAtOnce = [] {
        std::vector<Pooled<Ping>> held;
        held.reserve(6);
        for (int i = 0; i < 6; ++i) held.push_back(Ping::Get().SendGlobal());
    };
    GEM::AddListener(Says('a'));
    heldAtOnce();
    EXPECT_EQ(std::exchange(m_Heard, {}), "aaaaaa");
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "6 instances of MoveValidateEvent"), 1);

    // A bus that is on its way out gives way to the one made after it, which knows nothing of the first one's handlers.
    Destroy(GEM::Instance()->Node());
    // This comes before any Step, while the destroyed bus is still waiting to go.
    GEM::CreateSingletonInstance();
    EXPECT_THROW(Send(), std::logic_error);
    GEM::AddListener(Says('b'));
    EXPECT_EQ(Send(), "b");
    // Once it is gone for good, and none has taken its place, a send says so.
    Destroy(GEM::Instance()->Node());
    Step();
    EXPECT_THAT([this] { Send(); }, testing::ThrowsMessage<MissingReferenceError>(
                                        testing::StrEq("The GlobalEventManager has been destroyed")));

    // Nothing of the last run is left to the next one: not the bus, and not the records.
    Relaunch();
    EXPECT_THROW(Send(), std::logic_error);
    GEM::AddListener(Says('c'));
    heldAtOnce();
    EXPECT_EQ(m_Heard, "cccccc");
    // The error comes again because the pool started empty. Six records left from the last run
    // would have served without growing.
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "6 instances of MoveValidateEvent"), 1);
}

TEST_F(Bus, ATableDropsTheHandlersOfObjectsThatAreGone) {
    EventListenerCollection table;
    // Nothing else holds these reactions, so each is gone by the end of its statement. The empty
    // function is never called.
    for (int i = 0; i < 3; ++i) table.AddListener(std::make_shared<Reaction<Ping>>(nullptr)->Handler());
    table.AddListener(Says('a'));
    EXPECT_EQ(table.GetListenersForType<Ping>()->Count(), 1);
}

TEST_F(Bus, APooledTableCanChangeHandsInTheMiddleOfASend) {
    EventListenerCollection::Lease table = EventListenerCollection::GetFromPool();
    EventListenerCollection* const address = table.get();
    table->AddListener(Says('a', [&](Ping&) {
        // Gives the table back while it is sending and gets the same one again, now empty.
        table.reset();
        table = EventListenerCollection::GetFromPool();
        table->AddListener(Says('n'));
        table->SendEvent(*Ping::Get());
    }));
    table->AddListener(Says('b'));

    // Sent through the plain pointer, since the lease changes hands during the call.
    address->SendEvent(*Ping::Get());
    EXPECT_EQ(table.get(), address);
    table->SendEvent(*Ping::Get());
    // 'a' runs, its nested send calls 'n', and the outer send goes on to 'b' from its old list.
    // The last send finds 'n' alone.
    EXPECT_EQ(m_Heard, "anbn");
}

}  // namespace
}  // namespace BoardManagement

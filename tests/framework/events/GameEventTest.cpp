#include "framework/FrameworkTest.h"
#include "framework/events/GameEventAdapter.h"

namespace OrrinCommon {
namespace {

using testing::ElementsAre;

using GameEventTest = FrameworkTest<>;

TEST_F(GameEventTest, HandlersRunLatestFirstAndMayChangeTheListMeanwhile) {
    GameEventOf<int> event;
    std::array<Recorder<int>, 5> handlers;
    auto& [a, b, c, d, late] = handlers;
    std::string order;
    for (size_t i = 0; i < handlers.size(); ++i) handlers[i].reaction = [&order, i] { order += "abcdl"[i]; };
    for (Recorder<int>* each : {&a, &b, &c, &d, &a}) event.AddListener(each->Handler());

    event.Invoke(1);
    EXPECT_EQ(std::exchange(order, {}), "dcba");

    handlers[2].reaction = [&] {
        event.RemoveListener(handlers[2].Handler());
        event.RemoveListener(handlers[1].Handler());
        event.AddListener(handlers[4].Handler());
        throw std::runtime_error("spilt");
    };
    event.Invoke(2);
    EXPECT_EQ(std::exchange(order, {}), "da");
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "Exception while looping through listeners: runtime_error: spilt"), 1);

    event.Invoke(3);
    EXPECT_EQ(order, "lda");
}

TEST_F(GameEventTest, AnAssetCountsTheHandlersThatReturnAndAClearEndsTheRaise) {
    GameEvent& event = GameEvent::GetOrCreate("Bell");
    Recorder<std::any> first;
    Recorder<std::any> second;
    event.AddListener(first.Handler());
    event.AddListener(second.Handler());

    second.reaction = [] { throw std::runtime_error("spilt"); };
    EXPECT_EQ(event.Invoke(5), 1);
    EXPECT_EQ(std::any_cast<int>(first.heard.at(0)), 5);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Exception while looping through listeners"), 1);

    second.reaction = [&event] { event.ClearListeners(); };
    EXPECT_EQ(event.Invoke(6), 1);
    EXPECT_EQ(first.heard.size(), 1U);
}

TEST_F(GameEventTest, AnAdapterGivesTypedListenersOnlyTheirOwnPayload) {
    GameEvent& event = GameEvent::GetOrCreate("Bell");
    GameEventAdapter<int>& adapter = event.GetAdapter<int>();
    EXPECT_EQ(&event.GetAdapter<int>(), &adapter);
    EXPECT_THROW(event.GetAdapter<float>(), std::logic_error);

    Recorder<int> typed;
    adapter.AddListener(typed.Handler());
    adapter.RemoveListener(typed.Handler());
    adapter.AddListener(typed.Handler());
    adapter.AddListener(typed.Handler());
    event.InvokeInt(1);
    event.InvokeFloat(2);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Expected type int, got type float"), 1);

    typed.reaction = [&] { adapter.RemoveListener(typed.Handler()); };
    adapter.Invoke(3);
    adapter.Invoke(4);
    EXPECT_THAT(typed.heard, ElementsAre(1, 3));
}

TEST_F(GameEventTest, ATypedListenerThatIsGoneTakesNoOffenceAtAnotherPayload) {
    GameEvent& event = GameEvent::GetOrCreate("Bell");
    {
        Recorder<int> leaving;
        event.GetAdapter<int>().AddListener(leaving.Handler());
    }
    event.InvokeFloat(1);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Expected type int"), 0);
}

TEST_F(GameEventTest, SeveralValuesTravelTogether) {
    struct Waiter : SceneBehaviour {
        void Take(int table, const std::string& drink) { note = fmt::format("{} for {}", drink, table); }
        std::string note;
    };
    auto& waiter = SceneNode::Create("Waiter").AddComponent<Waiter>();
    GameEvent& event = GameEvent::GetOrCreate("Order");
    event.GetAdapter<int, std::string>().AddListener(Bind<&Waiter::Take>(&waiter));

    event.GetAdapter<int, std::string>().Invoke(4, "tea");
    EXPECT_EQ(waiter.note, "tea for 4");
    event.Invoke();
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Invalid event param type, expected: <int, std.string>, got null"), 1);
}

TEST_F(GameEventTest, ANameGivesTheAuthoredEventOrTheSameNewOne) {
    WriteContent("data/Events.yaml", "[{name: Bell, GameEvent: {}}]");
    EXPECT_EQ(&GameEvent::GetOrCreate("Bell"), Resources::Load<GameEvent>("Events/Bell").Get());
    EXPECT_EQ(&GameEvent::GetOrCreate("Gong"), &GameEvent::GetOrCreate("Gong"));

    WriteContent("data/Events/More/Bell.yaml", "GameEvent: {}");
    Relaunch();
    EXPECT_THROW(GameEvent::GetOrCreate("Bell"), std::logic_error);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Two events are named 'Bell'"), 1);
}

}  // namespace
}  // namespace OrrinCommon

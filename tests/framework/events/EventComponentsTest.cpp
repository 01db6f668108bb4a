#include <string>
#include <utility>

#include "engine/core/Graveyard.h"
#include "engine/core/Time.h"
#include "framework/FrameworkTest.h"
#include "framework/events/GameEventListener.h"
#include "framework/events/GameEventRaiser.h"

namespace OrrinCommon {
namespace {

/// Writes down the calls that content binds to it.
struct Probe : SceneBehaviour {
    static void Describe(TypeInfo<Probe>& type) { type.Operation("Note", &Probe::Note); }

    void Note(const std::string& word) { heard += word + ";"; }

    std::string heard;
};

class EventComponentsTest : public FrameworkTest<Probe> {
protected:
    EventComponentsTest() {
        WriteContent("data/Events.yaml", "- {name: Bell, GameEvent: {}}\n- {name: Horn, GameEvent: {}}\n");
        m_Bell = Resources::Load<GameEvent>("Events/Bell");
        m_Horn = Resources::Load<GameEvent>("Events/Horn");
    }

    static std::string Heard() { return std::exchange(Get<Probe>("Probe").heard, {}); }

    Ref<GameEvent> m_Bell;
    Ref<GameEvent> m_Horn;
};

TEST_F(EventComponentsTest, AListenerRespondsToAnyOfItsEventsAtOnceOrInGameTime) {
    AddScene(R"(
- {name: Probe, components: [Probe]}
- name: Now
  components:
    - GameEventListener: {events: [Events/Bell, Events/Horn], responseDelay: 0.01,
                          response: {target: /Probe, call: Probe.Note, with: now}}
- name: Later
  components:
    - GameEventListener: {listenerName: Late, events: [Events/Bell], responseDelay: 0.5,
                          response: {target: /Probe, call: Probe.Note, with: later}}
- {name: Mute, components: [GameEventListener: {events: [Events/Bell], responseDelay: 0.5}]}
)");
    EXPECT_EQ(Get<GameEventListener>("Now").GetName(), "Unnamed Listener");
    EXPECT_EQ(Get<GameEventListener>("Later").GetName(), "Late");

    m_Horn->Invoke();
    EXPECT_EQ(Heard(), "now;");
    m_Bell->Invoke(3);
    EXPECT_EQ(Heard(), "now;");
    Play(0.45);
    EXPECT_EQ(Heard(), "");
    Play(0.1);
    EXPECT_EQ(Heard(), "later;");

    // Switched off, it stops listening; a response that is on its way still comes, even once it is destroyed.
    Time::SetTimeScale(0.5F);
    m_Bell->Invoke();
    EXPECT_EQ(Heard(), "now;");
    Get<GameEventListener>("Now").SetEnabled(false);
    Destroy(&Node("Later"));
    Step();
    m_Bell->Invoke();
    Play(0.9);
    EXPECT_EQ(Heard(), "");
    Play(0.2);
    EXPECT_EQ(Heard(), "later;");
}

TEST_F(EventComponentsTest, ARaiserSendsItselfAtOnceOrAfterARealDelayThatItsNodeMustOutlast) {
    AddScene(R"(
- {name: Quick, components: [GameEventRaiser: {gameEvent: Events/Bell, delay: 0}]}
- {name: Slow, components: [GameEventRaiser: {gameEvent: Events/Bell, delay: 0.5}]}
)");
    Recorder<std::any> bell;
    m_Bell->AddListener(bell.Handler());
    const auto raisers = [&bell] {
        std::vector<std::string> names;
        for (const std::any& payload : std::exchange(bell.heard, {})) {
            names.push_back(std::any_cast<Ref<GameEventRaiser>>(payload)->Node().Name());
        }
        return names;
    };

    Get<GameEventRaiser>("Quick").Raise();
    EXPECT_THAT(raisers(), testing::ElementsAre("Quick"));

    // Game time stands still, and the wait goes on in real time.
    Time::SetTimeScale(0);
    Get<GameEventRaiser>("Slow").Raise();
    Play(0.45);
    EXPECT_THAT(raisers(), testing::IsEmpty());
    Play(0.1);
    EXPECT_THAT(raisers(), testing::ElementsAre("Slow"));

    Get<GameEventRaiser>("Slow").Raise();
    Play(0.2);
    Node("Slow").SetActive(false);
    Node("Slow").SetActive(true);
    Play(0.5);
    EXPECT_THAT(raisers(), testing::IsEmpty());
}

}  // namespace
}  // namespace OrrinCommon

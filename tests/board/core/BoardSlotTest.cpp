/*
 * Presses, drags and holds the pointer on slots and compares the events that the board's channel
 * hears, in their order, with what is expected. Hear turns an event into a line of m_Heard, and
 * Actions leaves out the hover lines where only the gesture matters. Stubborn is an item component
 * that refuses taps and drags, which shows where an item's refusal stops a gesture and where it
 * does not. Further tests cover locked slots, items that vanish during a drag, the developer menu
 * and the end of a slot.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardTest.h"
#include "engine/text/Text.h"
#include "events/records/DragEvents.h"
#include "shell/developer/ContextMenuManager.h"
#include "shell/developer/SandboxMode.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Refuses taps and drags, as a locked item does.
struct Stubborn final : ItemComponent {
    std::string_view GetTypeName() const override { return "Tests.Stubborn, GameLogic"; }
    void GetEventListeners(EventListenerCollection& listeners) override {
        // Critical priority lets the refusal come ahead of listeners with a lower priority.
        listeners.AddListener(Bind<&Stubborn::OnClick>(this), Priority::Critical);
        listeners.AddListener(Bind<&Stubborn::OnBeginDrag>(this), Priority::Critical);
    }
    void RemoveEventListeners(EventListenerCollection& listeners) override {
        // The same bindings as in GetEventListeners have to be named here, or a listener would
        // outlive the component.
        listeners.RemoveListener(Bind<&Stubborn::OnClick>(this));
        listeners.RemoveListener(Bind<&Stubborn::OnBeginDrag>(this));
    }
    // Sets the result without consuming the event, so the tap travels on to the board.
    void OnClick(ClickEvent& evt) { evt.result = EventResult::Canceled; }
    void OnBeginDrag(BeginDragEvent& evt) { evt.CancelDrag(); }
};

/// Writes down every gesture that the board's channel hears, in order.
class BoardSlotTest : public BoardTest {
protected:
    BoardSlotTest() : BoardTest([](TypeRegistry& types) { types.Add<Stubborn>(); }) {
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 3));
        WriteContent("data/Items/Rock.yaml", ChainYaml("Rock", 2, 1, ", Stubborn"));
    }

    void SetUp() override {
        AddBoard(3, 3);
        Hear<BeginHoverEvent>("enter", [](auto& evt) { return evt.slot->GetIndex(); });
        Hear<EndHoverEvent>("exit", [](auto& evt) { return evt.slot->GetIndex(); });
        // Slot and result share one number: "click 40" is slot 4 with result 0. This stays
        // readable while the result is below 10.
        Hear<ClickEvent>("click", [](auto& evt) { return evt.slot->GetIndex() * 10 + static_cast<int>(evt.result); });
        // A selection that does not count as explicit shows up as -1, so the tests also notice a
        // wrong flag.
        Hear<SelectSlotEvent>("select", [](auto& evt) { return evt.isExplicit ? evt.slot->GetIndex() : -1; });
        Hear<BeginDragEvent>("drag", [](auto& evt) { return evt.slot->GetIndex(); });
        Hear<EndDragEvent>("drop", [](auto& evt) { return evt.slot->GetIndex(); });
        // Moves are counted and not written down, because their number depends on how finely the
        // pointer is moved.
        Listen<UpdateDragEvent>([this](auto&) { ++m_Moves; }, Priority::Normal, Channel::kBoard);
    }

    template <class T, class Detail>
    void Hear(const char* what, Detail detail) {
        // Both what and detail are captured by value, since the listener is called long after Hear
        // has returned.
        Listen<T>([this, what, detail](T& evt) { m_Heard.push_back(fmt::format("{} {}", what, detail(evt))); },
                  Priority::Normal, Channel::kBoard);
    }

    /// Only what the pointer started, not its entering and leaving.
    std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const std::string& line : m_Heard) {
            if (!line.starts_with("enter") && !line.starts_with("exit")) actions.push_back(line);
        }
        return actions;
    }

    static std::string SlotPath(int index) { return fmt::format("Screen/Board/Slot{}", index); }

    std::vector<std::string> m_Heard;
    int m_Moves = 0;
};

TEST_F(BoardSlotTest, ATapGoesToTheItemThenTheBoardAndThenSelects) {
    Place("Tea1", 4);
    Tap(SlotPath(4));
    EXPECT_THAT(m_Heard, ElementsAre("enter 4", "click 40", "select 4", "exit 4"));
}

TEST_F(BoardSlotTest, ARefusedTapStillReachesTheBoardAndSelects) {
    Place("Rock1", 4);
    Tap(SlotPath(4));
    // The refusal changes the result in the click line, but the selection follows all the same.
    EXPECT_THAT(Actions(),
                ElementsAre(fmt::format("click {}", 40 + static_cast<int>(EventResult::Canceled)), "select 4"));
}

TEST_F(BoardSlotTest, ALockedSlotTakesNoTapAndNoHover) {
    Place("Tea1", 4);
    Slot(4)->SetLocked(true);
    Tap(SlotPath(4));
    // Leaving is still announced for a locked slot, although entering and tapping are not.
    EXPECT_THAT(m_Heard, ElementsAre("exit 4"));
}

TEST_F(BoardSlotTest, ADragGoesOutOnlyWhenTheItemAgrees) {
    Place("Tea1", 0);
    Place("Rock1", 1);
    // Slot 1 holds the rock, which refuses the drag, and slot 2 holds nothing that could be
    // dragged.
    for (const int from : {1, 2}) {
        Drag(SlotPath(from), SlotPath(4));
        EXPECT_THAT(Actions(), IsEmpty()) << "from " << from;
        m_Heard.clear();
    }
    EXPECT_EQ(m_Moves, 0);

    Drag(SlotPath(0), SlotPath(4));
    // Both lines name slot 0, because the drop event carries the slot where the drag began and not
    // the one under the pointer.
    EXPECT_THAT(Actions(), ElementsAre("drag 0", "drop 0"));
    EXPECT_GT(m_Moves, 0);
}

TEST_F(BoardSlotTest, ALockedSlotRefusesADrag) {
    // An unlocked tea can be dragged, so it is the lock alone that stops this one.
    Place("Tea1", 0);
    Slot(0)->SetLocked(true);
    Drag(SlotPath(0), SlotPath(4));
    EXPECT_THAT(Actions(), IsEmpty());
}

TEST_F(BoardSlotTest, AnItemThatGoesDuringItsDragIsNotDropped) {
    const auto tea = Place("Tea1", 0);
    Press(SlotPath(0));
    SlideTo(SlotPath(1));
    ItemManager::DestroyItem(tea);
    // A new tea takes the same slot, so it is not enough for the slot to be occupied at the
    // release: it must hold the item that the drag began with.
    Place("Tea2", 0);
    SlideTo(SlotPath(4));
    Release();
    EXPECT_THAT(Actions(), ElementsAre("drag 0"));
    EXPECT_EQ(m_Log.Take(Engine::LogLevel::Warning, "no longer holds the item"), 1);
}

TEST_F(BoardSlotTest, APressHeldInSandboxModeOpensTheSlotsDeveloperMenu) {
    using ContextMenu::ContextMenuManager;
    WriteContent("blueprints/entry.yaml", R"(
        rect: {size: [600, 100]}
        components: [Image, Button]
        children: [{name: Label, components: [Text]}])");
    // The menu's canvas starts disabled, so the menu is hidden until a press opens it.
    AddScene(R"(
- name: Menu
  components:
    - Canvas: {enabled: false}
    - GraphicRaycaster
    - ContextMenuManager: {buttonBlueprint: entry, container: ./List, canvas: .}
  children:
    - {name: List, rect: {size: [600, 0]}, components: [VerticalLayoutGroup]})",
             "Menu");
    Place("Tea1", 4);
    const struct {
        const char* what;
        /// How long the press lasts before its release.
        double held;
        bool sandbox;
        bool slidesOff;
        // The three failing cases each change one thing against the first: the time, the mode or
        // the place. A hold of 0.6 seconds is too short and one of 0.9 is long enough.
        bool opens;
    } cases[] = {
        {"held", 0.9, true, false, true},
        {"let go too soon", 0.6, true, false, false},
        {"held outside sandbox mode", 0.9, false, false, false},
        {"slid off the slot", 0.9, true, true, false},
    };
    for (const auto& each : cases) {
        Sandbox::SandboxMode::Variable()->SetValue(each.sandbox);
        Press(SlotPath(4));
        if (each.slidesOff) SlideTo(SlotPath(5));
        Play(each.held);
        Release();
        // The look at the menu comes half a second after the release, so a menu that closed again
        // with the release would fail the first case.
        Play(0.5);
        EXPECT_EQ(ContextMenuManager::Instance()->IsVisible(), each.opens) << each.what;
        if (each.opens) {
            std::vector<std::string> entries;
            for (const auto label : Node("Menu/List").GetComponentsInChildren<Text>())
                entries.push_back(label->GetText());
            // Stops the test here when there are no entries, since front on an empty vector is
            // undefined.
            ASSERT_FALSE(entries.empty()) << each.what;
            EXPECT_EQ(entries.front(), "Lock Slot") << each.what;
        }
        // Closes the menu after every case, so that an open one cannot carry over into the next.
        ContextMenuManager::Instance()->Close();
    }
}

TEST_F(BoardSlotTest, ASlotThatIsDestroyedDisposesOfItsItem) {
    // The pointer keeps the item object alive, so it can still be asked whether it was destroyed
    // after its slot has gone.
    const auto tea = Place("Tea1", 0);
    Destroy(Node(SlotPath(0)));
    Step();
    EXPECT_TRUE(tea->IsDestroyed());
}

}  // namespace
}  // namespace BoardManagement

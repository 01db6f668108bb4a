/*
 * Follows an ItemInstance from Initialize to Dispose through probes that write each call they get
 * into a shared diary. Prepare builds an item with two of them, the test drives it, and TakeDiary
 * returns the calls in order and empties the diary. A probe can also run a reaction inside one
 * chosen call, which is how the tests change, destroy or replace an item while it is calling its
 * components. The later tests cover private templates, flags and the lookup of components, mostly
 * without the diary.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "events/records/PresentationEvents.h"
#include "items/ItemsTest.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;

/// Notes each call in a diary, and does what the test wants in one of them.
struct Probe : StandIns::Playing<> {
    void Initialize() override {
        ItemComponent::Initialize();
        Note("init");
    }
    void GetEventListeners(EventListenerCollection& listeners) override {
        // Added before the note, so that a reaction to "listen" that ends the probe finds a
        // listener to take out again.
        listeners.AddListener(Bind<&Probe::OnUpdateGraphics>(this));
        Note("listen");
    }
    void RemoveEventListeners(EventListenerCollection& listeners) override {
        listeners.RemoveListener(Bind<&Probe::OnUpdateGraphics>(this));
        Note("unlisten");
    }
    void Dispose() override { Note("dispose"); }
    void OnItemSlotChanged(Ref<BoardSlot> from, Ref<BoardSlot> to) override {
        // The two channels are written side by side: "move12" is a move from the board, 1, to the
        // inventory, 2. Both slots are dereferenced, so neither may be null.
        Note(fmt::format("move{}{}", from->EventChannel(), to->EventChannel()));
    }
    void GetItemActions(std::vector<SlotAction>& actions) override {
        actions.push_back({.Name = name});
        Note("actions");
    }
    void DisableDestroyActions() override { Note("disable"); }
    void OnUpdateGraphics(UpdateGraphicsEvent&) { Note("draw"); }

    void Note(const std::string& call) {
        if (diary) diary->push_back(name + ' ' + call);
        // The trigger is the bare call, "draw" and not "a draw". The reaction is swapped for an
        // empty one before it runs, so it happens once even if it causes the same call again. The
        // swapped-out function lives until it returns, even if the probe does not.
        if (call == trigger) std::exchange(reaction, [] {})();
    }

    // Not owned. Null means that nothing is written, as for probes that are added without Prepare.
    std::vector<std::string>* diary = nullptr;
    std::string name;
    std::string trigger;
    std::function<void()> reaction;
};

// A class of its own that still counts as a Probe, which separates lookups by kind from those by
// exact class.
struct SecondProbe : Probe {};

class ItemInstanceTest : public ItemsTest {
protected:
    /// Makes `m_Item` a tea with the probes "a" and "b" that is not live yet. "a" reacts to one call.
    void Prepare(std::string trigger = {}, std::function<void()> reaction = {}) {
        m_Diary.clear();
        m_Item = std::make_shared<ItemInstance>(Template("Tea1"));
        // Set while there are no probes yet, so that this first slot puts no move into the diary.
        m_Item->SetSlot(StandIns::AddSlot());
        // Probe has to be added first. With a SecondProbe already there, AddComponent<Probe> would
        // return that one, and "a" and "b" would be the same object.
        const auto a = m_Item->AddComponent<Probe>();
        const auto b = m_Item->AddComponent<SecondProbe>();
        a->diary = b->diary = &m_Diary;
        a->name = "a";
        b->name = "b";
        a->trigger = std::move(trigger);
        a->reaction = std::move(reaction);
    }

    std::string TakeDiary() { return fmt::format("{}", fmt::join(std::exchange(m_Diary, {}), ", ")); }

    // Declared before the item, so it is destroyed after it and the probes' pointer stays good
    // until then.
    std::vector<std::string> m_Diary;
    std::shared_ptr<ItemInstance> m_Item;
};

TEST_F(ItemInstanceTest, ComponentsAreCalledInOrderThroughAnItemsLife) {
    // The item has no channel yet while Initialize sends the first draw.
    Prepare("draw", [&] { EXPECT_EQ(m_Item->EventChannel(), 0); });
    // Before Initialize neither a redraw nor a disposal reaches the components, and the early
    // Dispose does not keep the item from starting afterwards.
    m_Item->UpdateGraphics();
    m_Item->Dispose();
    EXPECT_EQ(TakeDiary(), "");

    m_Item->Initialize();
    EXPECT_EQ(TakeDiary(), "a init, a listen, b init, b listen, a draw, b draw");
    EXPECT_EQ(ClassesOf(*m_Item), "ChainMember Draggable Probe SecondProbe");
    EXPECT_THROW(m_Item->Initialize(), std::logic_error);

    // Setting the same slot again is no move, so only the next line leaves entries.
    m_Item->SetSlot(m_Item->GetSlot());
    m_Item->SetSlot(StandIns::AddSlot(Channel::kInventory));
    m_Item->DisableDestroyActions();
    EXPECT_EQ(TakeDiary(), "a move12, b move12, a disable, b disable");
    // The item's own channel does not follow its slot: it started on the board and stays on that
    // channel though it stands in the inventory now.
    EXPECT_EQ(m_Item->EventChannel(), Channel::kBoard);

    std::vector<SlotAction> actions{{.Name = "sell"}};
    m_Item->GetItemActions(actions);
    const auto named = [](const char* name) { return testing::Field(&SlotAction::Name, name); };
    EXPECT_THAT(actions, ElementsAre(named("sell"), named("a"), named("b")));
    TakeDiary();

    m_Item->Dispose();
    // A second Dispose and a late redraw add nothing to the diary.
    m_Item->Dispose();
    m_Item->UpdateGraphics();
    EXPECT_EQ(TakeDiary(), "a unlisten, a dispose, b unlisten, b dispose");
}

TEST_F(ItemInstanceTest, AddingAndRemovingAComponentOfALiveItemRedrawsIt) {
    Prepare();
    m_Item->Initialize();
    TakeDiary();

    const auto bubble = m_Item->AddComponent<StandIns::Bubble>();
    // The item has a Bubble already, so nothing is added and nothing redrawn. The diary shows one
    // draw for each probe, not two.
    m_Item->AddComponent<StandIns::Bubble>();
    EXPECT_EQ(TakeDiary(), "a draw, b draw");
    EXPECT_TRUE(bubble->IsInitialized());
    EXPECT_EQ(bubble->Item(), m_Item);

    // Takes out "a", the first of that kind, and redraws what is left. The next line finds no
    // IHidden and therefore causes no second draw.
    m_Item->RemoveComponent<Probe>();
    m_Item->RemoveComponent<IHidden>();
    EXPECT_EQ(TakeDiary(), "a unlisten, a dispose, b draw");

    // The test still holds the bubble, but a component does not keep its item alive.
    m_Item = nullptr;
    EXPECT_THROW(bubble->Item(), MissingReferenceError);
}

TEST_F(ItemInstanceTest, AComponentMayChangeItsItemInAnyCall) {
    // By exact class, so that this takes out "a" and never the SecondProbe.
    const std::function<void()> removeSelf = [&] { m_Item->RemoveComponent(TypeOf<Probe>()); };
    const std::function<void()> removeOther = [&] { m_Item->RemoveComponent<SecondProbe>(); };
    const std::function<void()> addOne = [&] { m_Item->AddComponent<StandIns::Locked>(); };
    // The test's share is the last, so only the item itself can keep its memory.
    const std::function<void()> destroy = [&] { std::exchange(m_Item, nullptr)->Dispose(); };

    // Each of the eight calls is paired with each of the four reactions, 32 runs in all. The names
    // must match what the probes note.
    for (const char* call : {"init", "listen", "draw", "move12", "actions", "disable", "unlisten", "dispose"}) {
        for (int kind = 0; const auto& reaction : {removeSelf, removeOther, addOne, destroy}) {
            SCOPED_TRACE(fmt::format("reaction {} in {}", kind++, call));
            Prepare(call, reaction);
            std::vector<SlotAction> actions;
            m_Item->Initialize();
            // The destroying reaction leaves m_Item null, so each step has to ask again.
            if (m_Item) m_Item->SetSlot(StandIns::AddSlot(Channel::kInventory));
            if (m_Item) m_Item->GetItemActions(actions);
            if (m_Item) m_Item->DisableDestroyActions();
            if (m_Item) m_Item->Dispose();

            // A probe that began has ended once, and has heard no more after that than a send under way.
            std::erase_if(m_Diary, [](const std::string& line) { return line.ends_with("draw"); });
            for (const std::string name : {"a", "b"}) {
                std::vector<std::string> calls = m_Diary;
                std::erase_if(calls, [&](const std::string& line) { return !line.starts_with(name); });
                // "b" may never have begun, for instance when "a" removes it or destroys the item
                // in "init". "a" has no such excuse.
                if (calls.empty() && name == "b") continue;
                EXPECT_EQ(std::ranges::count(calls, name + " init"), 1);
                EXPECT_EQ(std::ranges::count(calls, name + " dispose"), 1);
                EXPECT_EQ(calls.back(), name + " dispose");
            }
        }
    }
}

TEST_F(ItemInstanceTest, AHandlerMayReplaceItsItemWithOneThatTakesTheSameTable) {
    Prepare();
    m_Item->Initialize();
    std::shared_ptr<ItemInstance> successor;
    const std::weak_ptr<ItemInstance> old = m_Item;
    // Set only after Initialize, so that the draw sent there does not set off the reaction.
    m_Item->GetComponent<Probe>()->trigger = "draw";
    m_Item->GetComponent<Probe>()->reaction = [&] {
        ItemManager::DestroyItem(std::exchange(m_Item, nullptr));
        successor = Place("Tea2");
        // The pooled record of the destruction held the last share but the item's own.
        ItemManager::DestroyItem(Place("Bun1"));
        EXPECT_FALSE(old.expired());
    };
    TakeDiary();

    m_Item->UpdateGraphics();
    // The redraw under way goes on after the reaction, so "b" hears it even after its disposal.
    // That is why the item must last until the send returns, and no longer.
    EXPECT_EQ(TakeDiary(), "a draw, a unlisten, a dispose, b unlisten, b dispose, b draw");
    EXPECT_TRUE(old.expired());

    std::string text;
    successor->GetDescriptionText(text);
    EXPECT_EQ(text, "Level 2. Merge to create next level!");
}

TEST_F(ItemInstanceTest, AComponentThatFailsLeavesNoneAttached) {
    const auto fail = [] { throw std::runtime_error("spilt"); };
    Prepare("listen", fail);
    EXPECT_THROW(m_Item->Initialize(), std::runtime_error);
    // "a" had begun and is wound up again, while "b" was never started.
    EXPECT_EQ(TakeDiary(), "a init, a listen, a unlisten, a dispose");
    EXPECT_TRUE(m_Item->IsDestroyed());

    Prepare("dispose", fail);
    m_Item->Initialize();
    // A failure in Dispose does not reach the caller. It is logged, and "b" is disposed all the
    // same.
    m_Item->Dispose();
    EXPECT_EQ(m_Diary.back(), "b dispose");
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "spilt"), 1);
}

TEST_F(ItemInstanceTest, ThePrivateTemplateLastsUntilTheFrameOfTheDisposalEnds) {
    const auto pot = Place("Pot1");
    const Ref<ItemTemplate> copy = pot->Template();
    // The pot works on a copy of its template, so changing its spawnCount leaves the shared
    // template at 5.
    EXPECT_NE(copy, Template("Pot1"));
    EXPECT_TRUE(copy->isMaxLevel);
    pot->GetComponent<StandIns::Source>()->spawnCount = 4;
    EXPECT_EQ(Template("Pot1")->GetComponent<StandIns::Source>()->spawnCount, 5);

    const auto madeFromCopy = ItemManager::CreateItem(StandIns::AddSlot(), copy);
    // Taken while the copy exists, to be compared with the record of the destroyed pot once the
    // copy is gone.
    const std::string record = JsonSerialization::Serialize(*pot);
    ItemManager::DestroyItem(pot);
    ItemManager::DestroyItem(madeFromCopy);
    EXPECT_TRUE(copy);
    Step();
    EXPECT_FALSE(copy);

    // Both items fall back to the shared template, including the one that was made from the copy.
    // A destroyed item can therefore still be asked for its template, level, slot and record.
    EXPECT_EQ(pot->Template(), Template("Pot1"));
    EXPECT_EQ(madeFromCopy->Template(), Template("Pot1"));
    EXPECT_EQ(JsonSerialization::Serialize(*pot), record);
    EXPECT_EQ(pot->Level(), 1);
    EXPECT_TRUE(pot->GetSlot());
}

TEST_F(ItemInstanceTest, OneComponentDecidesAFlagForTheWholeItem) {
    // Has no template and is never initialised. The flags still answer, first with their defaults
    // and then from the two components alone.
    ItemInstance item;
    EXPECT_TRUE(item.CanBeSold());
    EXPECT_FALSE(item.NeedsContinuousDescriptionUpdate());
    EXPECT_TRUE(item.IsNotLockedAndNotHidden());

    item.AddComponent<StandIns::Locked>();
    item.AddComponent<StandIns::Bubble>();
    EXPECT_FALSE(item.CanBeSold());
    EXPECT_TRUE(item.CanBeTrashed());
    EXPECT_TRUE(item.NeedsContinuousDescriptionUpdate());
    EXPECT_TRUE(item.IsLockedOrHidden());
    EXPECT_FALSE(item.IsHidden());
}

TEST_F(ItemInstanceTest, LookupsGoByKindOrByExactClass) {
    ItemInstance item;
    const auto derived = item.AddComponent<SecondProbe>();
    // The template form goes by kind and returns the derived component. The TypeOf form wants the
    // exact class, so it finds no Probe here and removes nothing.
    EXPECT_EQ(item.AddComponent<Probe>(), derived);
    EXPECT_FALSE(item.HasComponent(TypeOf<Probe>()));
    item.RemoveComponent(TypeOf<Probe>());

    item.AddComponent(TypeOf<Probe>());
    // Adding an exact class twice leaves one.
    item.AddComponent(TypeOf<Probe>());
    EXPECT_EQ(ClassesOf(item), "SecondProbe Probe");
    // By kind the SecondProbe is the first match, so it goes and the plain Probe stays.
    item.RemoveComponent<Probe>();
    EXPECT_EQ(ClassesOf(item), "Probe");
    EXPECT_THROW(item.AddComponent(TypeOf<ItemChain>()), InvalidCastError);
}

TEST(SlotActionTest, ActionsAreOrderedByKindWithUnknownOnesLast) {
    std::vector<int> orders;
    // The order does not follow the ids: 30 comes first and 10 fifth. The last id, 5, is not among
    // the known ones and gets 100.
    for (const int id : {30, 40, 50, 55, 10, 20, 60, 70, 80, 5}) orders.push_back(SlotAction{.Id = id}.Order());
    EXPECT_THAT(orders, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 100));
}

}  // namespace
}  // namespace BoardManagement

/*
 * Creates, copies and destroys items through ItemManager on one inventory slot and records the
 * announcements heard on that channel. Note checks each announced item at the moment of the event,
 * and the tests then compare the list of what was heard, which shows both missing and surplus
 * announcements. Items placed with Place stand on the board and stay out of that list unless they
 * are moved to the slot.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "items/ItemsTest.h"
#include "items/components/ChainMember.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;

class ItemManagerTest : public ItemsTest {
protected:
    /// Listens ahead of the grid, to the inventory.
    void SetUp() override {
        ItemsTest::SetUp();
        m_Slot = StandIns::AddSlot(Channel::kInventory);
        Listen<CreateInstanceEvent>([this](auto& evt) { Note("create", evt); }, Priority::Critical,
                                    Channel::kInventory);
        Listen<DestroyInstanceEvent>([this](auto& evt) { Note("destroy", evt); }, Priority::Critical,
                                     Channel::kInventory);
    }

    template <class Event>
    void Note(std::string_view what, const Event& evt) {
        // Holds for both events: a created item already stands in its slot with its components
        // attached, and a destroyed one still does.
        EXPECT_EQ(evt.slot, m_Slot);
        EXPECT_EQ(evt.instance->GetSlot(), m_Slot);
        EXPECT_TRUE(evt.instance->Components()[0]->IsAttached());
        m_Heard.push_back(fmt::format("{} {}", what, evt.instance->Template()->id));
    }

    Ref<BoardSlot> m_Slot;
    std::vector<std::string> m_Heard;
};

TEST_F(ItemManagerTest, APrototypeGivesItsOwnComponentsAndItsTemplateTheRest) {
    const auto prototype = ItemManager::InstantiateFromTemplate(Template("Pot1"));
    prototype->AddComponent<StandIns::Hidden>();
    // The template has a Source as well. The prototype's own wins, so the pot has one Source with
    // a count of 2, and the template adds only the kinds that are absent.
    prototype->AddComponent<StandIns::Source>()->spawnCount = 2;

    const auto pot = ItemManager::CreateItem(m_Slot, prototype);
    EXPECT_EQ(ClassesOf(*pot), "Hidden Source ChainMember Draggable");
    EXPECT_EQ(pot->GetComponent<StandIns::Source>()->spawnCount, 2);
    EXPECT_EQ(pot->GetComponent<ChainMember>()->chain, Template("Pot1")->Chain());
    EXPECT_THAT(m_Heard, ElementsAre("create 301"));

    // The prototype stays as it was and can be used again. Neither its components nor the
    // template's belong to the new item.
    EXPECT_EQ(ClassesOf(*prototype), "Hidden Source");
    EXPECT_THROW(prototype->Components()[0]->Item(), MissingReferenceError);
    EXPECT_THROW(Template("Pot1")->Components()[0]->Item(), MissingReferenceError);
}

TEST_F(ItemManagerTest, InitialisingAndAnnouncingCanBeLeftOut) {
    const auto prototype = ItemManager::InstantiateFromTemplate(Template("Tea2"));
    // The first flag initialises the item, the second announces it. Without initialising the level
    // stays 0, although the template is of level 2.
    EXPECT_EQ(ItemManager::CreateItem(m_Slot, prototype, true, false)->Level(), 2);
    EXPECT_EQ(ItemManager::CreateItem(m_Slot, prototype, false, false)->Level(), 0);
    EXPECT_THAT(m_Heard, ElementsAre());
}

TEST_F(ItemManagerTest, ACopyHasWhatTheRecordHoldsAndNoMoreEvenOfADestroyedItem) {
    // Changed before the pot is placed, so that the pot gets a Bubble too. A Bubble is not written
    // to a record, so the copy below lacks it.
    Template("Pot1")->AddComponent<StandIns::Bubble>();
    const auto pot = Place("Pot1");
    EXPECT_EQ(ClassesOf(*pot), "ChainMember Draggable Source Bubble");
    pot->GetComponent<StandIns::Source>()->spawnCount = 3;
    ItemManager::DestroyItem(pot);
    // Ends the frame, and with it the pot's private template, before the copy is made. The count
    // of 3 must survive that.
    Step();

    const auto copy = ItemManager::CreateItemSerialize(m_Slot, pot);
    EXPECT_EQ(ClassesOf(*copy), "ChainMember Draggable Source");
    EXPECT_EQ(copy->GetComponent<StandIns::Source>()->spawnCount, 3);
    EXPECT_EQ(copy->EventChannel(), Channel::kInventory);
    EXPECT_EQ(m_Slot->GetItem(), copy);
}

TEST_F(ItemManagerTest, ADestructionIsAnnouncedOnceOnTheBoardThatTheItemStandsOnNow) {
    const auto tea = Place("Tea1");
    // The item was created on the board and keeps that channel as its own. The listeners hear only
    // the inventory, so the entry shows that the announcement goes by the current slot.
    tea->SetSlot(m_Slot);
    ItemManager::DestroyItem(tea);
    // The second call is accepted but not announced.
    ItemManager::DestroyItem(tea);
    EXPECT_THAT(m_Heard, ElementsAre("destroy 101"));
    EXPECT_TRUE(tea->IsDestroyed());
}

TEST_F(ItemManagerTest, AnItemThatFailsOrDestroysItselfAtOnceIsNotPlaced) {
    struct Spent : StandIns::Playing<> {
        // Runs inside the creation, before the item is announced. The diary of events therefore
        // holds a "destroy" with no "create" ahead of it.
        void Initialize() override { ItemManager::DestroyItem(Item()); }
    };
    const auto spent = ItemManager::InstantiateFromTemplate(Template("Tea1"));
    spent->AddComponent<Spent>();
    ItemManager::CreateItemJson(m_Slot, spent);

    // These calls throw before anything is announced: a template without components, an item
    // without a template, no slot and no item. The list still holds only the entry of the spent
    // tea.
    EXPECT_THROW(ItemManager::CreateItem(m_Slot, Resources::Create<ItemTemplate>()), std::out_of_range);
    EXPECT_THROW(ItemManager::CreateItem(m_Slot, std::make_shared<ItemInstance>()), MissingReferenceError);
    EXPECT_THROW(ItemManager::CreateItem(nullptr, Template("Tea1")), MissingReferenceError);
    EXPECT_THROW(ItemManager::DestroyItem(nullptr), MissingReferenceError);
    EXPECT_THAT(m_Heard, ElementsAre("destroy 101"));
}

}  // namespace
}  // namespace BoardManagement

/*
 * Checks what the item database answers about templates, chains, levels, sources, roles and icons,
 * and how it reports content that is absent, clashing or faulty. Content is written as YAML first
 * and read when a database scene is added: either the standard one from ItemsTest, or one that
 * Launch builds from the fields a test needs. The expected id lists are order-sensitive, so they
 * also fix how the database sorts and merges its entries.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "events/saving/SerializationContext.h"
#include "items/ItemsTest.h"
#include "items/database/RuntimeDatabaseExtensions.h"

namespace AssetManagement {
namespace {

namespace StandIns = BoardManagement::StandIns;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Out of order, and with sources that drop each other and themselves.
constexpr std::string_view kOvens = R"(
- {name: Chain, ItemChain: {id: 4, visibleName: Oven}}
- {name: Empty, ItemChain: {id: 5}}
- {name: Oven3, ItemTemplate: {id: 403, m_Components: [ChainMember: {chain: Items/Oven/Chain, level: 3},
    Source: {items: [Items/Bun/Bun2, Items/Bun/Bun1, Items/Oven/Oven2]}, Collectable: {resourceType: Gold}]}}
- {name: Oven1, ItemTemplate: {id: 401, m_Components: [ChainMember: {chain: Items/Oven/Chain, level: 1},
    Icon: {icon: icons/cup}, Collectable: {resourceType: Gold}]}}
- {name: Oven2, ItemTemplate: {id: 402, m_Components: [ChainMember: {chain: Items/Oven/Chain, level: 2},
    Source: {items: [Items/Bun/Bun2, Items/Oven/Oven2, Items/Oven/Oven3]}, Collectable: {resourceType: Energy}]}}
- {name: Oven0, ItemTemplate: {id: 400, visibleName: Stray, m_Components: [Source: {items: [Items/Bun/Bun1]}]}}
)";

// The constructor writes the ovens and the gift before SetUp adds the database scene, so the
// standard database finds them in data/Items beside the teas, buns and pot.
class RuntimeDatabaseTest : public BoardManagement::ItemsTest {
protected:
    RuntimeDatabaseTest() {
        WriteContent("data/Items/Oven.yaml", kOvens);
        WriteContent("data/Items/Gift.yaml", StandIns::ChainYaml("Gift", 6, 1, ", FixedSource"));
    }

    // Dereferences the instance unchecked, so a database scene must have been added before.
    static RuntimeDatabase& Database() { return *RuntimeDatabase::Instance(); }

    /// Starts anew with a database that has these fields.
    void Launch(std::string_view fields) {
        // The relaunch has to come first, so that the new scene's database is the one that
        // Instance gives. Its fields replace those of the standard scene altogether; icons, for
        // one, are not set unless the fields name them.
        Relaunch();
        AddScene(fmt::format("- {{name: Database, components: [RuntimeDatabase: {{{}}}]}}", fields));
    }

    template <class T>
    static std::vector<int> Ids(const std::vector<Ref<T>>& list) {
        std::vector<int> ids;
        ids.reserve(list.size());
        for (const Ref<T> each : list) ids.push_back(each->id);
        return ids;
    }
};

TEST_F(RuntimeDatabaseTest, ListsComeFirstAndThenFoldersWithoutRepeats) {
    Launch("itemTemplates: [Items/Bun/Bun2], folders: [Items/Tea, Items]");
    // Bun2 leads because it is listed, then the tea folder gives 101 to 103. The folder Items then
    // adds the rest file by file, Bun, Gift, Oven, Pot, skipping what is known already; within
    // Oven the order is that of the file, hence 403 before 401.
    EXPECT_THAT(Ids(Database().GetItemTemplates()), ElementsAre(202, 101, 102, 103, 201, 601, 403, 401, 402, 400, 301));
    EXPECT_THAT(Ids(Database().GetItemChains()), ElementsAre(1, 2, 6, 4, 5, 3));
}

TEST_F(RuntimeDatabaseTest, AChainIsKnownByAscendingLevel) {
    const Ref<ItemChain> ovens = Database().GetItemChain(4);
    // The file names Oven3 first, so this order comes from the levels. Oven0 is missing because it
    // has no ChainMember.
    EXPECT_THAT(Ids(*Database().GetItemsOfChain(ovens)), ElementsAre(401, 402, 403));
    EXPECT_EQ(MaxLevel(ovens), 3);
    EXPECT_TRUE(GetLevel(ovens, 3)->isMaxLevel);
    EXPECT_FALSE(GetLevel(ovens, 2)->isMaxLevel);

    const auto oven = Place("Oven2");
    EXPECT_EQ(Database().GetNextLevel(*oven), Template("Oven3"));
    EXPECT_EQ(FirstLevelTemplate(oven->Template()), Template("Oven1"));
    EXPECT_EQ(Chain(Original(oven->Template())), ovens);
    // The name is appended to what the string already holds, so the "1 " in front must survive.
    std::string name = "1 ";
    FormatChainItemName(oven->Template(), name);
    EXPECT_EQ(name, "1 Oven 2");

    // With nothing saved the answer is level 1. The saved value is looked up under a key that ends
    // in the chain's id, here 4.
    EXPECT_EQ(MaxUnlockedLevel(ovens), 1);
    SerializationContext::Default().SetInt("max_level_unlocked_of4", 3);
    EXPECT_EQ(MaxUnlockedLevel(ovens), 3);
}

TEST_F(RuntimeDatabaseTest, SourcesAreKnownFromBothEnds) {
    // Drops keep the order of the source's own table: Bun2, Bun1, Oven2.
    EXPECT_THAT(Ids(*Database().GetItemsOfSourceById(403)), ElementsAre(202, 201, 402));
    EXPECT_THAT(Ids(*Database().GetItemsOfSource(Template("Oven0"))), ElementsAre(201));
    EXPECT_EQ(Database().GetItemsOfSourceById(601), nullptr);
    // Sources do not keep the order of the file, where Oven3 stands before Oven2.
    EXPECT_THAT(Ids(Database().GetSourcesOfItem(Template("Bun2"))), ElementsAre(402, 403));
    // Bun1 is dropped by 301 and 403, and Bun2 adds 402; 403 drops both but is listed once. Oven0
    // drops Bun1 too, yet 400 is not expected: it belongs to no chain.
    EXPECT_THAT(Ids(*Database().GetSourcesOfChain(Database().GetItemChain(2))), ElementsAre(301, 403, 402));

    // A source without a drop table counts for the one question and not for the other.
    EXPECT_TRUE(IsSourceChain(Database().GetItemChain(6)));
    EXPECT_FALSE(Database().CheckIfSourceChain(6));
    EXPECT_TRUE(Database().CheckIfSourceChain(4));

    // Entry 1 of Oven2's table is Oven2 itself, so a template that refers to itself while it loads
    // must still end up with a complete drop table.
    const auto drops = Place("Oven2")->GetComponent<BoardManagement::IDropTable>();
    EXPECT_EQ(drops->DropTable().at(1).item->Template(), Template("Oven2"));
}

TEST_F(RuntimeDatabaseTest, RolesSayWhatATemplateIs) {
    EXPECT_THAT(Ids(Database().GetCollectibleByType(ResourceType::Gold)), ElementsAre(401, 403));
    EXPECT_EQ(Database().GetIcon(401)->Name(), "cup");

    // The role is added to the loaded template itself, so IsOrderable has to take account of
    // components that were not in the content.
    Template("Tea2")->AddComponent<StandIns::Booster>();
    // Each of these has another reason to be refused: Oven1 is collectable, Pot1 has a drop table,
    // Gift1 is a source without one, and Tea2 has just become a booster.
    for (const char* name : {"Oven1", "Pot1", "Gift1", "Tea2"}) EXPECT_FALSE(Template(name)->IsOrderable()) << name;
    EXPECT_TRUE(Template("Tea1")->IsOrderable());
    EXPECT_TRUE(Template("Pot1")->IsPureSource());
    EXPECT_FALSE(Template("Gift1")->IsPureSource());
}

TEST_F(RuntimeDatabaseTest, WhatIsAbsentIsNoneOrAnError) {
    // A chain that the database knows but that has no templates gives empty lists and a top level
    // of -1. A chain it does not know, as further down, gives a null list, and MaxLevel throws.
    const Ref<ItemChain> empty = Database().GetItemChain(5);
    EXPECT_THAT(*Database().GetItemsOfChain(empty), ElementsAre());
    EXPECT_THAT(*Database().GetSourcesOfChain(empty), ElementsAre());
    EXPECT_EQ(MaxLevel(empty), -1);

    const auto top = Place("Tea3");
    EXPECT_FALSE(Database().GetNextLevel(*top));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "No next level available for Tea 3 - Lvl 3"), 1);
    // Chain finds nothing for a live item's template and logs that. The test of ascending levels
    // passes the template through Original first and does get its chain.
    EXPECT_FALSE(Chain(top->Template()));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Chain of item Tea 3 is null"), 1);
    EXPECT_FALSE(GetLevel(nullptr, 1));

    const Ref<ItemChain> unlisted = Resources::Create<ItemChain>();
    EXPECT_EQ(Database().GetItemsOfChain(unlisted), nullptr);
    EXPECT_THAT([&] { GetLevel(unlisted, 1); },
                ThrowsMessage<std::out_of_range>("Item chain New Item Chain does not have items in the database."));
    EXPECT_THAT([] { FirstLevelTemplate(Template("Oven0")); },
                ThrowsMessage<std::out_of_range>(HasSubstr("Item Stray is not a chain member")));
    EXPECT_THROW(MaxLevel(unlisted), std::out_of_range);
    // Tea has levels 1 to 3, so 0 and 4 are the nearest values outside the range on either side.
    EXPECT_THROW(GetLevel(Database().GetItemChain(1), 0), std::out_of_range);
    EXPECT_THROW(GetLevel(Database().GetItemChain(1), 4), std::out_of_range);
    EXPECT_THROW(Database().GetItemTemplate(999), std::out_of_range);
    EXPECT_THROW(Database().GetIcon(101), std::out_of_range);
    EXPECT_THROW(Database().GetPaymentIcon(static_cast<PaymentType>(1)), std::out_of_range);
}

TEST_F(RuntimeDatabaseTest, ASharedIdIsLoggedOnceAndGoesToTheLastTemplate) {
    // Yam takes chain id 1 and thereby template id 101, both of which Tea has. Its file is read
    // after Tea's, so Yam wins both lookups.
    WriteContent("data/Items/Yam.yaml", StandIns::ChainYaml("Yam", 1, 1));
    Launch("folders: [Items]");
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Duplicate item template id: 101 | Tea 1 | Yam 1"), 1);
    // The Take before has used up the one report, so any match for the shorter text would be a
    // second one, for instance about the shared chain id.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Duplicate"), 0);
    EXPECT_EQ(Database().GetItemTemplate(101), Template("Yam1"));
    EXPECT_EQ(Database().GetItemChain(1)->visibleName, "Yam");
}

TEST_F(RuntimeDatabaseTest, OfTwoTopLevelsTheFirstInTheListIsTheTop) {
    // JugA and JugC both claim level 2. They keep the order of the file after sorting, and only
    // JugA, the first of the two, gets isMaxLevel.
    WriteContent("data/Items/Jug.yaml", R"(
- {name: Chain, ItemChain: {id: 7, visibleName: Jug}}
- {name: JugA, ItemTemplate: {id: 702, m_Components: [ChainMember: {chain: Items/Jug/Chain, level: 2}]}}
- {name: JugB, ItemTemplate: {id: 701, m_Components: [ChainMember: {chain: Items/Jug/Chain, level: 1}]}}
- {name: JugC, ItemTemplate: {id: 703, m_Components: [ChainMember: {chain: Items/Jug/Chain, level: 2}]}}
)");
    Launch("folders: [Items/Jug]");
    EXPECT_THAT(Ids(*Database().GetItemsOfChain(Database().GetItemChain(7))), ElementsAre(701, 702, 703));
    EXPECT_TRUE(Template("JugA")->isMaxLevel);
    EXPECT_FALSE(Template("JugC")->isMaxLevel);
    EXPECT_FALSE(Template("JugB")->isMaxLevel);
}

TEST_F(RuntimeDatabaseTest, FaultyContentIsRefusedWithItsPlace) {
    EXPECT_THAT(ContentErrorOf([&] { Launch("folders: [Itmes]"); }), HasSubstr("there are no items in 'Itmes'"));
    EXPECT_THAT(ContentErrorOf([&] { Launch("itemChains: [~]"); }), HasSubstr("is empty"));

    const std::pair<const char*, const char*> cases[] = {
        {"ChainMember", "needs a chain"},
        {"ChainMember: {chain: Items/Tea/Chain, level: 0}", "counted from 1"},
        {"ItemChain", "is no ItemComponent"},
        {"Source: {items: [Items/Tea/Tea9]}", "there is no ItemTemplate 'Items/Tea/Tea9'"},
        {"Source: {items: [{weight: 2}]}", "'item' is missing"},
        {"Source: {items: [{item: ~}]}", "expected the path of an item template"},
        {"Source: {items: [{item: {m_InstanceComponents: [Locked]}}]}", "'template' is missing"},
    };
    for (const auto& [component, complaint] : cases) {
        // The leading line break puts the template on the second line, which is the place the
        // error must name. Each round overwrites the same file, so just one fault is present at a
        // time.
        WriteContent("data/Items/Bad.yaml", fmt::format("\nItemTemplate: {{m_Components: [{}]}}", component));
        EXPECT_THAT(ContentErrorOf([&] { Launch("folders: [Items]"); }),
                    AllOf(HasSubstr("Items/Bad.yaml:2: "), HasSubstr(complaint)));
    }
}

TEST_F(RuntimeDatabaseTest, EachResourceAndPaymentHasItsIcon) {
    std::vector<std::string> icons;
    // Uses the standard database, since that scene sets the sprites. The five resource icons come
    // first and the four payment icons after them; payment type 1 is left out because asking for
    // its icon throws.
    for (const int type : {0, 1, 2, 3, 4}) icons.push_back(Database().GetResourceIcon(ResourceType{type})->Name());
    for (const int type : {0, 2, 3, 4}) icons.push_back(Database().GetPaymentIcon(PaymentType{type})->Name());
    EXPECT_THAT(icons, ElementsAre("unknown", "gold", "energy", "experience", "diamond", "free", "gold", "diamond",
                                   "rewarded"));
}

}  // namespace
}  // namespace AssetManagement

/*
 * Checks the shipped items themselves, as opposed to items that a test writes. Templates are
 * loaded by path, and along a chain the sources are compared with the one before through running
 * values such as `capacity`. The order of the names is therefore part of the check, and a new
 * level belongs at its place in the list.
 */
#include <string>
#include <vector>

#include "board/BoardTest.h"
#include "board/sources/AutoDrop.h"
#include "board/sources/ChestSource.h"
#include "board/sources/DeterministicBoxSource.h"
#include "board/sources/RechargeableSource.h"
#include "items/components/ChainMember.h"

namespace BoardManagement {
namespace {

/// The sources as they ship: the coffee machines, the teapots, the ovens and the utility boxes.
class BoardShippedSourcesTest : public BoardTest {
protected:
    // The tests below read templates and place no item, so switching to the game's content is
    // enough.
    void SetUp() override { UseGameContent(); }

    /// The level that a spawn from the weighted table reaches on average.
    static float MeanDropLevel(const RechargeableSource& source) {
        // Weights need not add up to 1: level 1 at weight 3 and level 2 at weight 1 give (3 + 2) /
        // 4 = 1.25. A table whose weights add up to 0 would give no number, and the comparisons
        // would fail.
        float weights = 0;
        float levels = 0;
        for (const WeightedItem& entry : source.items) {
            weights += entry.weight;
            levels += entry.weight * static_cast<float>(entry.item->Template()->Level());
        }
        return levels / weights;
    }
};

// An id is the chain times 100 plus the level, so "MokaPot", third in chain 21, must be 2103. The
// running values start at 0 for each chain, so chains are not compared with each other.
TEST_F(BoardShippedSourcesTest, TwoPartsComeFirstAndEachLevelMakesMoreAndBetterOfItsOwnChain) {
    struct Case {
        std::string file;
        int chain;
        int dropChain;
        std::vector<std::string> levels;
    };
    const Case cases[] = {
        {"CoffeeMachine", 21, 1, {"Grinder", "Portafilter", "MokaPot", "EspressoMachine", "BaristaStation"}},
        {"Teapot", 24, 3, {"KettleSpout", "SmallKettle", "ChinaTeapot", "FloweredTeapot", "TeaUrn"}},
        {"Oven", 20, 4, {"OvenMitt", "BakingTray", "ToasterOven", "BreadOven", "DeckOven", "BrickOven"}},
        {"UtilityBox", 27, 5, {"CrateLid", "Crate", "UtilityBox", "WorkbenchBox", "UtilityChest"}},
    };
    constexpr int kParts = 2;
    for (const Case& chain : cases) {
        int capacity = 0;
        float dropLevel = 0;
        for (int level = 1; const std::string& name : chain.levels) {
            SCOPED_TRACE(chain.file + "/" + name);
            const Ref<ItemTemplate> machine = Resources::Load<ItemTemplate>("Items/" + chain.file + "/" + name);
            ASSERT_TRUE(machine);
            EXPECT_EQ(machine->id, chain.chain * 100 + level);
            EXPECT_EQ(machine->Level(), level);
            EXPECT_TRUE(machine->GetComponent<IItemIcon>()->GetIcon());
            const auto source = machine->GetComponent<RechargeableSource>();
            // Levels 1 and 2 are parts to merge and must not be sources. The increment happens
            // here, so `level` already means the next item on the lines below.
            if (level++ <= kParts) {
                EXPECT_FALSE(machine->IsSource());
                continue;
            }
            ASSERT_TRUE(source);
            EXPECT_GT(source->spawnCount, capacity);
            EXPECT_GT(MeanDropLevel(*source), dropLevel);
            capacity = source->spawnCount;
            dropLevel = MeanDropLevel(*source);
            for (const WeightedItem& entry : source->items) {
                EXPECT_EQ(entry.item->Template()->Chain()->id, chain.dropChain);
            }
        }
    }
}

// The starting values let the first churn pass; from then on capacity must strictly rise and
// cooldown strictly fall.
TEST_F(BoardShippedSourcesTest, ChurnsDropMoreDairySoonerAndChestsAndBoxesGiveWhatTheKitchensNeed) {
    constexpr int kDairy = 7;
    int capacity = 0;
    float cooldown = 1e9F;
    for (const std::string name : {"MilkPail", "MilkChurn", "DairyCooler"}) {
        SCOPED_TRACE(name);
        const auto churn = Resources::Load<ItemTemplate>("Items/MilkChurn/" + name)->GetComponent<AutoDrop>();
        ASSERT_TRUE(churn);
        EXPECT_GT(churn->capacity, capacity);
        EXPECT_LT(churn->cooldownTime, cooldown);
        capacity = churn->capacity;
        cooldown = churn->cooldownTime;
        for (const WeightedItem& entry : churn->items) EXPECT_EQ(entry.item->Template()->Chain()->id, kDairy);
    }

    for (const std::string name : {"WoodenChest", "TreasureChest"}) {
        SCOPED_TRACE(name);
        const auto chest = Resources::Load<ItemTemplate>("Items/Chest/" + name)->GetComponent<ChestSource>();
        ASSERT_TRUE(chest);
        for (const WeightedItem& entry : chest->items) {
            const Ref<ItemTemplate> drop = entry.item->Template();
            // A part is an item of chains 20 to 29 that is not a source yet, such as
            // "Portafilter", level 2 of chain 21. Other drops must be collectable.
            const bool part = drop->Chain()->id >= 20 && drop->Chain()->id < 30 && !drop->IsSource();
            EXPECT_TRUE(part || drop->HasComponent<ICollectable>()) << drop->visibleName;
            EXPECT_FALSE(entry.item->IsLockedOrHidden()) << drop->visibleName;
        }
    }

    const auto hamper =
        Resources::Load<ItemTemplate>("Items/SupplyBox/SupplyHamper")->GetComponent<DeterministicBoxSource>();
    ASSERT_TRUE(hamper);
    // Stops the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(hamper->items.empty());
    EXPECT_TRUE(hamper->items.back()->Template()->GetComponent<AutoDrop>()) << "it turns into a churn";
}

}  // namespace
}  // namespace BoardManagement

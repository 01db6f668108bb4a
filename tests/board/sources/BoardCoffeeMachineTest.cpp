/*
 * Checks the shipped coffee machine content rather than behaviour: five templates are loaded by
 * name and compared in order of level. The first two must be plain parts that give nothing, and
 * each later machine must hold more spawns than the one before and drop coffee of a higher average
 * level.
 */
#include <string>

#include "board/BoardTest.h"
#include "board/sources/RechargeableSource.h"
#include "items/components/ChainMember.h"

namespace BoardManagement {
namespace {

/// The coffee machines as they ship.
class BoardCoffeeMachineTest : public BoardTest {
protected:
    void SetUp() override { UseGameContent(); }

    static Ref<ItemTemplate> Machine(const std::string& name) {
        return Resources::Load<ItemTemplate>("Items/CoffeeMachine/" + name);
    }

    /// The level that a spawn from the weighted table reaches on average.
    static float MeanDropLevel(const RechargeableSource& source) {
        // Dividing by the summed weights means they need not add up to any fixed total: weight 3
        // at level 1 and weight 1 at level 2 give 5 / 4 = 1.25. An empty table gives 0 / 0, which
        // is not a number and fails the comparison in the test.
        float weights = 0;
        float levels = 0;
        for (const WeightedItem& entry : source.items) {
            weights += entry.weight;
            levels += entry.weight * static_cast<float>(entry.item->Template()->Level());
        }
        return levels / weights;
    }
};

TEST_F(BoardCoffeeMachineTest, TwoPartsComeFirstAndEachMachineBrewsMoreAndBetterCoffee) {
    const char* const levels[] = {"Grinder", "Portafilter", "MokaPot", "EspressoMachine", "BaristaStation"};
    constexpr int kParts = 2;
    int capacity = 0;
    float dropLevel = 0;
    for (int level = 1; const char* name : levels) {
        SCOPED_TRACE(name);
        const Ref<ItemTemplate> machine = Machine(name);
        EXPECT_EQ(machine->id, 2100 + level);
        EXPECT_EQ(machine->Level(), level);
        EXPECT_TRUE(machine->GetComponent<IItemIcon>()->GetIcon());
        const auto source = machine->GetComponent<RechargeableSource>();
        // The increment has to happen here, after the checks that use the current level and before
        // the continue, so that parts are counted too. Levels 1 and 2 stop at this branch.
        if (level++ <= kParts) {
            EXPECT_FALSE(machine->IsSource());
            continue;
        }
        ASSERT_TRUE(source);
        EXPECT_GT(source->spawnCount, capacity);
        EXPECT_GT(MeanDropLevel(*source), dropLevel);
        capacity = source->spawnCount;
        dropLevel = MeanDropLevel(*source);
        for (const WeightedItem& entry : source->items) EXPECT_EQ(entry.item->Template()->Chain()->id, 1);
    }
}

}  // namespace
}  // namespace BoardManagement

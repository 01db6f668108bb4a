#include <string>
#include <vector>

#include "board/BoardTest.h"
#include "board/sources/RechargeableSource.h"
#include "items/components/ChainMember.h"

namespace BoardManagement {
namespace {

/// The sources as they ship: the coffee machines, the teapots, the ovens and the utility boxes.
class BoardShippedSourcesTest : public BoardTest {
protected:
    void SetUp() override { UseGameContent(); }

    /// The level that a spawn from the weighted table reaches on average.
    static float MeanDropLevel(const RechargeableSource& source) {
        float weights = 0;
        float levels = 0;
        for (const WeightedItem& entry : source.items) {
            weights += entry.weight;
            levels += entry.weight * static_cast<float>(entry.item->Template()->Level());
        }
        return levels / weights;
    }
};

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

}  // namespace
}  // namespace BoardManagement

/*
 * Collects one pickup of each resource by tapping it on a drawn board and checks that the matching
 * variable rises by the pickup's amount. The constructor writes the item chains and the level
 * table, SetUp adds the managers that receive the payments, and Collect places an item, taps it
 * twice and waits until it has flown off.
 */
#include <string>

#include <fmt/format.h>

#include "board/graphics/BoardGraphicsTest.h"
#include "economy/EconomyTypes.h"
#include "economy/levels/LevelProgressionScene.h"
#include "economy/resources/ResourceManagerScene.h"
#include "engine/ui/PointerEvent.h"
#include "shell/time/TimeManager.h"

namespace ResourceManagement {
namespace {

using BoardManagement::ChainYaml;

/// A drawn board with the board's own selection, the resource manager and the level progression of a table whose first
/// level ends at 10 experience, and a pickup of each resource: "Coin1" pays 5 gold, "Bolt1" 3 energy, "Gem1" 2 diamonds
/// and "Star1" 4 experience.
class CollectingTest : public BoardManagement::BoardGraphicsTest {
protected:
    CollectingTest() : BoardGraphicsTest([](TypeRegistry& types) { RegisterEconomyTypes(types); }) {
        // pickup("Gold", 5) ends in "Collectable: {resourceType: Gold, amount: 5}"; the doubled
        // braces are fmt's way to write single ones.
        const auto pickup = [](const char* type, int amount) {
            return fmt::format(", IconRenderer: {{icon: icons/gold}}, Collectable: {{resourceType: {}, amount: {}}}",
                               type, amount);
        };
        WriteContent("data/Items/Coin.yaml", ChainYaml("Coin", 30, 2, pickup("Gold", 5)));
        WriteContent("data/Items/Bolt.yaml", ChainYaml("Bolt", 31, 2, pickup("Energy", 3)));
        WriteContent("data/Items/Gem.yaml", ChainYaml("Gem", 32, 2, pickup("Diamond", 2)));
        WriteContent("data/Items/Star.yaml", ChainYaml("Star", 33, 2, pickup("Experience", 4)));
        // The resource manager's nodes refer to this asset by its path, so it has to exist before
        // they are added.
        WriteContent("data/Events.yaml", "- {name: DebugOptionsEventResources, GameEvent: {}}");
        // Star1 pays 4 experience, which is less than the 10 of the first level, so no level-up
        // gets in the way of the sum that the test checks.
        WriteContent("data/Levels/Table.yaml", R"(
LevelDataCollection:
  levels:
    - {experienceRequirement: 10, itemRewards: []}
    - {experienceRequirement: 20, itemRewards: []}
)");
    }

    void SetUp() override {
        Variable::EnsureInitialized();
        // The time manager comes before the scene, because the resource manager in it runs its
        // energy timer on the game time.
        TimeManagement::TimeManager::CreateSingletonInstance();
        BoardGraphicsTest::SetUp();
        AddScene(std::string(R"(
- {name: Selection, components: [BoardSelectionManager]})") +
                     std::string(kResourceManagerNodes) + std::string(LevelProgression::kLevelProgressionNodes),
                 "Economy");
        Step(5, 0);
    }

    /// Two taps: the first selects, the second collects. Then the flight.
    void Collect(std::string_view name, int slot) {
        Place(name, slot);
        // The placed item is left to settle before the taps start.
        Play(kSettled);
        for (int tap = 0; tap < 2; ++tap) {
            PointerEvent pointer;
            Slot(slot)->OnPointerClick(pointer);
        }
        Play(kSettled);
        EXPECT_FALSE(Slot(slot)->HasItem()) << name;
    }

    // The variables carry the names of the resource types that the pickups use.
    static int Value(const char* variable) { return Var::Get<IntVariable>(variable)->Value(); }
};

TEST_F(CollectingTest, EachPickupPaysItsResourceAndExperienceFillsTheBar) {
    // The starting balances are read and not assumed, so the checks hold whatever a new game
    // begins with.
    const int gold = Value("Gold");
    const int energy = Value("Energy");
    const int diamonds = Value("Diamond");
    const int experience = Value("Experience");

    Collect("Coin1", 0);
    EXPECT_EQ(Value("Gold"), gold + 5);
    Collect("Bolt1", 1);
    EXPECT_EQ(Value("Energy"), energy + 3);
    Collect("Gem1", 2);
    EXPECT_EQ(Value("Diamond"), diamonds + 2);
    Collect("Star1", 3);
    EXPECT_EQ(Value("Experience"), experience + 4);
}

}  // namespace
}  // namespace ResourceManagement

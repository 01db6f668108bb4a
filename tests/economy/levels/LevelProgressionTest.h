#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "economy/EconomyTest.h"
#include "economy/levels/LevelProgressionManager.h"
#include "economy/levels/LevelProgressionScene.h"
#include "events/accessors/Level.h"
#include "items/ChainYaml.h"

namespace LevelProgression {

/// A board of one slot, a database of the chain "Tea" with icons and the utility box's chain "Box", and the level table
/// "Levels/Table" of `kRows` rows, row L - 1 leaving level L at 10 L experience: level 1 pays Tea1 and Tea2, level 2
/// pays Tea3, level 3 nothing, and every later level Tea1. `Launch` starts the manager with that table for new and
/// existing players alike.
class LevelProgressionTest : public Testing::EconomyTest<> {
protected:
    static constexpr int kRows = 16;
    static constexpr int kStep = 10;
    static constexpr int kTopLevel = kRows + 1;
    static constexpr int kUtilityBoxChain = 27;

    LevelProgressionTest() {
        WriteContent("data/Items/Tea.yaml",
                     BoardManagement::ChainYaml("Tea", 1, 3, ", IconRenderer: {icon: icons/cup}"));
        WriteContent("data/Items/Box.yaml", BoardManagement::ChainYaml("Box", kUtilityBoxChain, 4));
        std::string table = "LevelDataCollection:\n  levels:\n";
        for (int level = 1; level <= kRows; ++level) {
            const char* rewards = level == 1   ? "[Items/Tea/Tea1, Items/Tea/Tea2]"
                                  : level == 2 ? "[Items/Tea/Tea3]"
                                  : level == 3 ? "[]"
                                               : "[Items/Tea/Tea1]";
            table += fmt::format("    - {{experienceRequirement: {}, itemRewards: {}}}\n", level * kStep, rewards);
        }
        WriteContent("data/Levels/Table.yaml", table);
    }

    /// The scenes; `more` adds nodes before the manager's.
    void Launch(std::string_view more = {}, bool useCachedData = false) {
        // As the game manager does before any scene: a first lookup would read them from the store again.
        Variable::EnsureInitialized();
        AddScene(fmt::format(R"(
- name: Database
  components: [RuntimeDatabase: {{folders: [Items], m_NullSprite: icons/unknown}}]
- {{name: Items, components: [ItemManager]}}
- name: Screen
  components: [Canvas]
  children:
    - name: Board
      components: [BoardGridManager: {{m_Width: 1, m_Height: 1, m_Slots: ./*}}]
      children:
        - name: Slot0
          rect: {{size: [100, 100]}}
          components: [Image: {{color: "#00000000"}}, BoardSlot: {{m_Background: ./Background, m_Raycaster: .}}]
          children: [{{name: Background, components: [Image: {{enabled: false}}]}}]
{}{}
        m_UseCachedData: {})",
                             more, kLevelProgressionNodes, useCachedData));
        Step();
    }

    static LevelProgressionManager& Manager() { return *LevelProgressionManager::Instance(); }
    static IntVariable& Experience() { return *Var::Get<IntVariable>("Experience"); }
    static IntVariable& LevelVariable() { return *Level::Variable(); }
    static void Gain(int amount) { GainExperienceEvent::Get(amount).SendGlobal(); }
};

}  // namespace LevelProgression

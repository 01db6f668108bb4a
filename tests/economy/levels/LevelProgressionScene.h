#pragma once

#include <string_view>

namespace LevelProgression {

/// The level progression manager on the experience and level variables, with "Levels/Table" for new and existing
/// players alike, as a scene node to add after others. Its last line is the manager's last field, so that a test may
/// add more of them.
inline constexpr std::string_view kLevelProgressionNodes = R"(
- name: Levels
  components:
    - LevelProgressionManager:
        m_Experience: Variables/Experience
        m_Level: Variables/Level
        m_OldLevelDataCollection: Levels/Table
        m_NewLevelDataCollection: Levels/Table)";

}  // namespace LevelProgression

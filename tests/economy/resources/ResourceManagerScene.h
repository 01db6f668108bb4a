#pragma once

#include <string_view>

namespace ResourceManagement {

/// The top bar's energy counter with its timer, and the resource manager that keeps them, as scene nodes to add after
/// others. The data asset "Events/DebugOptionsEventResources" must exist.
inline constexpr std::string_view kResourceManagerNodes = R"(
- name: Energy
  children:
    - {name: Timer, children: [{name: Label, components: [Text]}]}
    - name: Label
      components:
        - Text
        - TextSetter: {format: "{0}"}
        - IntObserver: {data: Variables/Energy, onModified: {call: TextSetter.SetText}}
- name: Resources
  components:
    - ResourceManager:
        m_Gold: Variables/Gold
        m_Diamond: Variables/Diamond
        m_Energy: Variables/Energy
        m_Experience: Variables/Experience
        DebugOptionsEventResources: Events/DebugOptionsEventResources
        m_EnergyEarnTimeText: /Energy/Timer/Label
        m_EnergyText: /Energy/Label
        m_EnergyEarnTimerPanel: /Energy/Timer)";

}  // namespace ResourceManagement

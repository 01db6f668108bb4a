#pragma once

#include <string>
#include <string_view>

namespace OrrinTemplateProjects::UI {

/// The popup window as the game has it: a dimmer that takes taps, a panel with its content, an exit button and a
/// shield. `canvas` is the window's Canvas component as written in a scene.
inline std::string PopupWindowNodes(std::string_view canvas = "Canvas") {
    return std::string(R"(
- name: Window
  components:
    - )") + std::string(canvas) +
           R"(
    - GraphicRaycaster
    - Popup: {m_Canvas: ., m_Panel: ./Panel, m_BackgroundImage: ./Dimmer, m_BackgroundEventTrigger: ./Dimmer,
              m_PopupBgImage: ./Panel, m_ContentContainer: ./Panel/Content, m_ExitButton: ./Panel/Exit,
              m_ContentContainerLayoutGroup: ./Panel/Content, m_Shield: ./Panel/Shield}
  children:
    - {name: Dimmer, rect: {anchor: fill}, components: [Image, ClickTrigger]}
    - name: Panel
      rect: {size: 800}
      components: [Image]
      children:
        - {name: Content, rect: {anchor: fill}, components: [VerticalLayoutGroup: {enabled: false}]}
        - {name: Exit, rect: {anchor: top-right, size: 100}, components: [Image, Button]}
        - {name: Shield, rect: {anchor: fill}, components: [Image]}
)";
}

}  // namespace OrrinTemplateProjects::UI

#pragma once

#include <string_view>

namespace Testing {

/// A plain tutorial overlay, for a scene. It needs the material "Spotlight".
inline constexpr std::string_view kTutorialOverlay = R"(
- name: Overlay
  components:
    - Canvas: {sortingOrder: 60}
    - GraphicRaycaster
    - CanvasGroup
    - Tutorial: {m_Canvas: ., m_CanvasGroup: ., m_HandImage: ./Hand, m_FocusMaterial: Spotlight,
                 m_BubbleTransform: ./Bubble, m_BubbleText: ./Bubble}
  children:
    - {name: Darkness, rect: {anchor: fill}, components: [Image]}
    - {name: Bubble, components: [Text]}
    - {name: Hand, components: [Image: {raycastTarget: false}]}
)";

}  // namespace Testing

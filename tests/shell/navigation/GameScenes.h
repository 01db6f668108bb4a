#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Testing::GameScenes {

/// The scenes that can be shown. Each has a navigation button, "Hud/Bar/" and its name.
inline constexpr const char* kNames[] = {"Board", "Inventory", "Catalogue", "Room", "Shop"};

/// For "data/Ping.yaml". The clip that ends the ping takes half a second.
inline constexpr std::string_view kPingSkeleton = R"(
SkeletonData:
  clips: [{name: "3", duration: 1}, {name: "1", duration: 1}, {name: "4", duration: 1}, {name: "2", duration: 0.5}]
)";

/// For "blueprints/button.yaml".
inline constexpr std::string_view kButton = R"(
rect: {size: 100}
components: [Image, Button, NavigationButton: {m_PingAnimationController: ./Ping}]
children: [{name: Ping, rect: {scale: 0}, components: [SkeletonGraphic: {skeleton: Ping}, AnimationController]}]
)";

/// The scene manager and its bar, with the buttons side by side.
inline constexpr std::string_view kShared = R"(
- name: Hud
  components: [Canvas: {sortingOrder: 20}, GraphicRaycaster, SceneTransitionManager: {m_NavigationButtons: ./Bar/*}]
  children:
    - name: Bar
      rect: {position: [0, -800]}
      components: [NavigationBar, UITranslateAnim: {offset: [0, -400, 0]}]
      children:
        - {name: Board, blueprint: button, rect: {position: [-400, 0]},
           components: [NavigationButton: {m_SceneId: Board}]}
        - {name: Inventory, blueprint: button, rect: {position: [-200, 0]},
           components: [NavigationButton: {m_SceneId: Inventory}]}
        - {name: Shop, blueprint: button, components: [NavigationButton: {m_SceneId: Shop}]}
        - {name: Catalogue, blueprint: button, rect: {position: [200, 0]},
           components: [NavigationButton: {m_SceneId: Catalogue}]}
        - {name: Room, blueprint: button, rect: {position: [400, 0]},
           components: [NavigationButton: {m_SceneId: Room}]}
)";

/// A scene of one node, which has the scene's name.
inline std::string Scene(std::string_view name) {
    return fmt::format(R"(
- name: {}
  components: [Canvas, CanvasGroup, SceneController: {{m_CanvasGroups: [.], m_Canvases: [.]}}]
)",
                       name);
}

}  // namespace Testing::GameScenes

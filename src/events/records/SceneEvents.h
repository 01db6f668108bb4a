#pragma once

#include "events/bus/EventBaseOf.h"

namespace SceneManagement {

/// Each member is named as its scene is.
enum class SceneId { None = 0, Shared = 1, Board = 2, Inventory = 4, Catalogue = 8, Room = 16, Shop = 32, Debug = 64 };

/// Asks for a scene to be shown. The scene manager answers at `Normal`; whoever acts on that must come after it.
struct SceneChangeRequestEvent final : EventBaseOf<SceneChangeRequestEvent> {
    SceneId sceneId = SceneId::None;

    static auto Get(SceneId sceneId) { return GetPooledInternal<&SceneChangeRequestEvent::sceneId>(sceneId); }
};

/// Draws attention to a scene's navigation button.
struct PingSceneEvent final : EventBaseOf<PingSceneEvent> {
    SceneId sceneId = SceneId::None;

    static auto Get(SceneId sceneId) { return GetPooledInternal<&PingSceneEvent::sceneId>(sceneId); }
};

/// Slides the navigation bar in or out.
struct ToggleNavigationBarVisibilityEvent final : EventBaseOf<ToggleNavigationBarVisibilityEvent> {
    bool visible = false;

    static auto Get(bool visible) { return GetPooledInternal<&ToggleNavigationBarVisibilityEvent::visible>(visible); }
};

}  // namespace SceneManagement

namespace Core {

/// The loader has brought in every game scene.
struct AllScenesLoadedEvent final : EventBaseOf<AllScenesLoadedEvent> {};

}  // namespace Core

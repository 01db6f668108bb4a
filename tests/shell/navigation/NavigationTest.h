#pragma once

#include <string>
#include <string_view>

#include "shell/navigation/GameScenes.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/popup/PopupTest.h"

namespace SceneManagement {

/// Plain game scenes, their manager and the popup window.
class NavigationTest : public OrrinTemplateProjects::UI::PopupTest {
protected:
    /// Longer than any fade, slide or scaling.
    static constexpr double kSettleSeconds = 0.6;

    /// Ends on the board. `aheadOfTheManager` is more nodes for the manager's scene.
    void Launch(std::string_view aheadOfTheManager = "") {
        namespace GameScenes = Testing::GameScenes;
        WriteContent("data/Ping.yaml", GameScenes::kPingSkeleton);
        WriteContent("blueprints/button.yaml", GameScenes::kButton);
        AddScene(std::string(aheadOfTheManager).append(GameScenes::kShared), "Shared");
        for (const char* name : GameScenes::kNames) AddScene(GameScenes::Scene(name), name);
        Step(3);
        Manager().OnAllScenesLoaded();
        Play(kSettleSeconds);
    }

    static SceneTransitionManager& Manager() { return *SceneTransitionManager::Instance(); }
    static EventResult Request(SceneId id) { return SceneChangeRequestEvent::Get(id).SendGlobal()->result; }
    static void Ping(SceneId id) { PingSceneEvent::Get(id).SendGlobal(); }

    void GoTo(SceneId id) {
        Request(id);
        Play(kSettleSeconds);
    }

    /// The names of the scenes whose canvas is on.
    static std::string ShownScenes() {
        std::string names;
        for (const char* name : Testing::GameScenes::kNames) {
            if (Get<Canvas>(name).Enabled()) names += names.empty() ? name : std::string(" ") + name;
        }
        return names;
    }

    static bool IsBarIn() { return Get<Transform>("Hud/Bar").Position().y > 0; }
};

}  // namespace SceneManagement

#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "events/records/SceneEvents.h"
#include "shell/startup/ProgressOverlay.h"

namespace Core {

/// Loads the game scenes one after another behind the progress overlay, hands them to the scene manager, and unloads
/// its own scene.
class Initializer final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<Initializer>& type);

private:
    using SceneId = SceneManagement::SceneId;

    void OnValidate() override;
    void OnStart() override;

    Routine Run();
    Routine LoadScenes();
    /// The scene takes the progress from `from` on by `share`.
    Routine LoadScene(SceneId id, float from, float share);

    Ref<Image> m_ProgressFillImage;
    Ref<Text> m_ProgressText;
    /// Its node also has a canvas group.
    Ref<Canvas> m_ProgressCanvas;
    /// A build that asks for "Debug" gets it after these.
    std::vector<SceneId> m_ScenesToLoad{SceneId::Shared,    SceneId::Board, SceneId::Inventory,
                                        SceneId::Catalogue, SceneId::Room,  SceneId::Shop};

    Ref<ProgressOverlay> m_Overlay;
};

}  // namespace Core

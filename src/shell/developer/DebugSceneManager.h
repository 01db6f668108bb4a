#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneBehaviour.h"
#include "events/Namespaces.h"
#include "framework/events/GameEvent.h"

namespace Sandbox {

/// Brings up the debug scene's main menu whenever no other is showing. Each authored entry raises an event, which the
/// feature that it names answers with a menu of its own.
///
/// The scene stays loaded behind the others, so author this disabled and list it in the scene's controller.
class DebugSceneManager final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<DebugSceneManager>& type);

private:
    void OnValidate() override;
    void OnUpdate() override;

    void ShowMainMenu() const;

    Ref<GameEvent> m_DisableSandboxModeEvent;
    std::vector<Ref<GameEvent>> m_ActionPopulatorEvents;
    /// The label of the event in the same place.
    std::vector<std::string> m_Names;

    double m_LastContextMenuOpenTime = 0;
};

}  // namespace Sandbox

#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/text/TextField.h"
#include "events/records/SceneEvents.h"
#include "framework/events/GameEvent.h"
#include "framework/steps/Conditional.h"
#include "framework/variables/VariableKinds.h"

namespace Sandbox {

/// The ninths of the screen, row by row from its bottom-left corner.
enum class ScreenPortion { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// Switches sandbox mode on for whoever taps the secret sequence and then types the pass phrase, and off again from the
/// developer menu. Meanwhile it keeps the way to the debug scene open in the shop.
class SandboxManager final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<SandboxManager>& type);

private:
    void OnValidate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnCombinationFound();
    void OnPhraseChanged(std::string typed);
    void OnPhraseAccepted();

    void SwitchOn();
    void SwitchOff();
    void OnSceneChangeRequest(SceneManagement::SceneChangeRequestEvent& evt);
    void OnDisableRequested(const std::any& args);

    std::vector<ScreenPortion> m_ClickOrder;
    Ref<SceneNode> m_PasswordRoot;
    Ref<TextField> m_InputField;
    Ref<GameEvent> m_DisableSandboxModeEvent;

    Ref<BoolVariable> m_DebugSceneNavButtonVisible;
    /// How many portions of the sequence have been hit in a row.
    size_t m_Index = 0;
    /// The short wait after the right phrase, during which it may be typed again.
    Conditional m_Opening;
};

}  // namespace Sandbox

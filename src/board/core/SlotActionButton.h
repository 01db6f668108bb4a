#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "items/instance/SlotAction.h"

namespace BoardManagement::inline Core {

/// One button of the item info panel, which carries out one action. The first time that an action with a hint comes
/// to it, it points the player at itself and keeps the rest of the screen out of reach until it is pressed.
///
/// While it changes from one action to another it cannot be pressed.
class SlotActionButton final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<SlotActionButton>& type);

    bool IsEnabled() const { return m_IsEnabled; }
    /// Empty while it is disabled.
    const SlotAction& CurrentAction() const { return m_CurrentAction; }

    void Enable(SlotAction action);
    void Disable();
    /// Shrinks away, then disables itself.
    void DisableAnimated();
    /// Takes the action in place when it is of the kind that it shows already, and otherwise shrinks away from the old
    /// one and grows in with the new.
    void EnableAnimated(SlotAction action);
    /// Shows the action and answers with it, with its hint if that is due.
    void ApplyContent(SlotAction action);

    void OnValidate() override;

private:
    void OnClick(const Action& action);
    void KillScaleTweens();
    void GrowIn();
    void EndTutorial();

    Ref<Button> m_Button;
    Ref<Text> m_Text;
    Ref<Image> m_Image;

    bool m_IsEnabled = false;
    SlotAction m_CurrentAction;
    bool m_IsShowingTutorial = false;
};

}  // namespace BoardManagement::inline Core

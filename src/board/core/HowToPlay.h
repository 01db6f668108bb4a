#pragma once

#include "engine/ui/Button.h"
#include "events/Namespaces.h"

namespace BoardManagement::inline Core {

/// The panel that tells a new player how the game is played. It shows once in the life of an installation: the first
/// time the board is made it pops in, offers its continue button after a pause and pops out when that is pressed. On
/// every later start it takes itself away before it is ever drawn.
///
/// Its flag is kept in the settings store itself, outside every save context, so that no initial save can hold it.
class HowToPlay final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<HowToPlay>& type);

    /// Where the flag is kept; 1 once the panel has been shown.
    static constexpr std::string_view kShownKey = "how_to_play_shown";

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    void OfferContinue();
    void Close();

    // NOLINTBEGIN(readability-identifier-naming): the fields are named as they are authored.
    Ref<SceneNode> m_Root;
    Ref<Button> m_ContinueButton;
    // NOLINTEND(readability-identifier-naming)
    bool m_Closing = false;
};

}  // namespace BoardManagement::inline Core

#pragma once

#include <string_view>

#include "shell/navigation/NavigationButton.h"

namespace SceneManagement {

/// The two hints, each given once, that point at a pinging navigation button.
///
/// The spotlight leaves the player nothing to touch but that button. So a hint stands back for as long as the button is
/// hidden or on its way.
class TransitionHint {
public:
    /// Spends the next hint on this button, unless one is under way or both have been given.
    void Offer(NavigationButton& button);
    /// Once in every frame.
    void Update();
    /// A hint that is on the screen ends with any change, and one that stands back when its button's scene is entered.
    void OnSceneChanged(SceneId id);

    /// Takes whatever the tutorial overlay shows off the screen, whoever put it there.
    static void ClearOverlay();

private:
    void Show() const;

    Ref<NavigationButton> m_Button;
    std::string_view m_Text;
    Rect m_LastBounds;
    bool m_IsVisible = false;
};

}  // namespace SceneManagement

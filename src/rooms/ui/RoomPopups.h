#pragma once

#include <string>
#include <utility>

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "shell/popup/IPopupBehaviour.h"

namespace Rooms::UI {

using ::UI::IPopupBehaviour;
using ::UI::IPopupContent;

/// Tells the player that a room cannot be paid for. Its play button closes the popup and runs the sender's action.
class InsufficientPopup final : public SceneBehaviour, public IPopupBehaviour<InsufficientPopup> {
public:
    struct Content final : IPopupContent {
        explicit Content(Action onPlay) : action(std::move(onPlay)) {}

        Action action;
    };

    static void Describe(TypeInfo<InsufficientPopup>& type);

    void OnValidate() override;
    void OnPopupShow(Shop::ShowPopupEvent<InsufficientPopup>& evt) override;

private:
    void OnStart() override;

    Ref<Button> m_PlayButton;
};

/// Tells the player that a room could not be loaded, and why if the device knows.
class NoInternetPopup final : public SceneBehaviour, public IPopupBehaviour<NoInternetPopup> {
public:
    struct Content final : IPopupContent {
        explicit Content(std::string message) : m_InfoMessage(std::move(message)) {}

        const std::string& InfoMessage() const { return m_InfoMessage; }

    private:
        std::string m_InfoMessage;
    };

    static void Describe(TypeInfo<NoInternetPopup>& type);

    void OnValidate() override;
    void OnPopupShow(Shop::ShowPopupEvent<NoInternetPopup>& evt) override;

private:
    void OnStart() override;

    Ref<Text> m_InfoText;
};

/// Types its text into the label on its node and takes it back again, without end.
class TextAnimator final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<TextAnimator>& type);

private:
    void OnStart() override;

    std::string m_TextToAnimate;
    float m_Duration = 1;
};

}  // namespace Rooms::UI

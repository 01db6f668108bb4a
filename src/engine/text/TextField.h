#pragma once

#include <string>
#include <string_view>

#include "engine/content/BindableEvent.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Text;

/// One line of text that the player can edit. It shows as much as fits in its label, always with the caret in view,
/// and takes the keyboard when a graphic on or below its node is tapped.
class TextField final : public SceneBehaviour, public IPointerClickHandler, public IKeyboardHandler {
public:
    static void Describe(TypeInfo<TextField>& type);

    /// Always valid UTF-8 without control characters, and within the character limit.
    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool IsFocused() const { return m_IsFocused; }
    /// Takes the keyboard, unless it is disabled.
    void Focus();

    BindableEvent<std::string>& OnValueChanged() { return m_OnValueChanged; }
    /// Raised by the enter key, which also gives the keyboard up.
    BindableEvent<std::string>& OnSubmit() { return m_OnSubmit; }

    void OnValidate() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { Show(); }
    void OnUpdate() override { ShowCaret(); }

    void OnPointerClick(PointerEvent& event) override;
    void OnTextTyped(std::string_view text) override { Edit(m_Caret, m_Caret, text); }
    void OnKeyPressed(Key key) override;
    void OnFocusLost() override;

    /// Puts as much of `text` as is allowed in place of a range of characters, and the caret after it.
    void Replace(int first, int end, std::string_view text);
    /// The same, telling the listeners if the text has changed.
    void Edit(int first, int end, std::string_view text);
    void MoveCaret(int index);
    void Show();
    void ShowCaret();

    std::string m_Text;
    Ref<Text> m_Label;
    Ref<Graphic> m_Placeholder;
    Ref<Graphic> m_CaretGraphic;
    /// 0 means none.
    int m_CharacterLimit = 0;
    bool m_Masked = false;
    BindableEvent<std::string> m_OnValueChanged;
    BindableEvent<std::string> m_OnSubmit;

    /// Both count characters.
    int m_Caret = 0;
    int m_FirstShown = 0;
    bool m_IsFocused = false;
    double m_BlinkStart = 0;
};

}  // namespace Engine

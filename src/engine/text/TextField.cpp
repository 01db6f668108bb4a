/*
 * Edits one line of text that a separate label displays. Positions are counted in characters, not
 * bytes: `m_Caret` in the whole text, and `m_FirstShown` for where the visible part begins. Every
 * edit goes through `Replace`, which filters and limits the new text and then moves the caret;
 * `MoveCaret` calls `Show` to choose the part that fits the label. `Edit` adds the change event to
 * this, which `SetTextWithoutNotify` leaves out.
 */
#include "engine/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

// One mark stands for one character, so positions in the masked text match those in the real one.
constexpr std::string_view kMask = "\u2022";
constexpr double kBlinkPeriod = 1;

bool IsPrintable(char32_t code) {
    // Line breaks and tabs are among the control characters, which keeps the text to a single
    // line.
    const bool isControl = code < 0x20 || (code >= 0x7F && code < 0xA0);
    return !isControl && code != kReplacementCharacter;
}

std::string Printable(std::string_view text) {
    std::string printable;
    while (!text.empty()) {
        const char* start = text.data();
        // `TakeCharacter` moves the front of `text` on, so the bytes from `start` up to it are the
        // character as it was written.
        if (IsPrintable(TakeCharacter(text))) printable.append(start, text.data());
    }
    return printable;
}

std::string Masked(int length) {
    std::string masked;
    for (int i = 0; i < length; ++i) masked += kMask;
    return masked;
}

/// The left edge of a character; after the last one, the end of the line.
float EdgeAt(std::span<const PlacedSymbol> line, int index) {
    if (index < std::ssize(line)) return line[index].origin.x;
    return line.empty() ? 0 : line.back().origin.x + line.back().advance;
}

/// With a copy, since a listener may change the field before the next one has heard.
void Raise(BindableEvent<std::string>& event, const std::string& text) {
    event.Invoke(std::string(text));
}

}  // namespace

void TextField::Describe(TypeInfo<TextField>& type) {
    type.Field("text", &TextField::m_Text);
    type.Field("label", &TextField::m_Label);
    type.Field("placeholder", &TextField::m_Placeholder);
    type.Field("caret", &TextField::m_CaretGraphic);
    type.Field("characterLimit", &TextField::m_CharacterLimit);
    type.Field("masked", &TextField::m_Masked);
    type.Field("onValueChanged", &TextField::m_OnValueChanged);
    type.Field("onSubmit", &TextField::m_OnSubmit);
    type.Operation("SetText", &TextField::SetText);
    type.Operation("SetTextWithoutNotify", &TextField::SetTextWithoutNotify);
    type.Operation("Focus", &TextField::Focus);
}

void TextField::OnValidate() {
    if (!m_Label) throw std::invalid_argument("a text field needs a label");
    // Puts the loaded text through the same filter and limit as typed text. This leaves the caret
    // at the end, hence the reset after it.
    SetTextWithoutNotify(m_Text);
    m_Caret = 0;
}

void TextField::SetText(const std::string& text) {
    Edit(0, CountCharacters(m_Text), text);
}

void TextField::SetTextWithoutNotify(const std::string& text) {
    Replace(0, CountCharacters(m_Text), text);
}

void TextField::Focus() {
    if (!IsActiveAndEnabled()) return;
    KeyboardFocus::Give(this);
    m_IsFocused = true;
    MoveCaret(CountCharacters(m_Text));
}

void TextField::OnEnable() {
    // The field relies on the label placing one symbol per character in a single line from the
    // left. With tags on, a typed "<u>" would vanish and shift all positions after it.
    m_Label->SetRichText(false);
    m_Label->SetWrap(false);
    m_Label->SetAlignment(Alignment::Left);
    Show();
}

void TextField::OnDisable() {
    // Without the check, disabling this field would take the focus from another one.
    if (m_IsFocused) KeyboardFocus::Clear();
}

void TextField::OnPointerClick(PointerEvent& event) {
    const Transform& box = m_Label->GetTransform();
    const float x = box.InverseTransformPoint({event.position, 0}).x - box.GetRect().x;
    const auto isBefore = [x](const PlacedSymbol& shown) { return shown.origin.x + shown.advance / 2 < x; };
    // Counts the characters whose middle lies left of the tap: with characters 10 wide and a tap
    // at 26, the middles 5, 15 and 25 give 3. The label holds only the visible part, so its start
    // is added. This must come before `Focus`, which moves the caret to the end and may scroll the
    // text.
    const int tapped = m_FirstShown + static_cast<int>(std::ranges::count_if(m_Label->Characters(), isBefore));
    if (!m_IsFocused) Focus();
    MoveCaret(tapped);
}

void TextField::OnKeyPressed(Key key) {
    switch (key) {
        case Key::Backspace: return Edit(std::max(m_Caret - 1, 0), m_Caret, "");
        case Key::Delete: return Edit(m_Caret, m_Caret + 1, "");
        case Key::Left: return MoveCaret(m_Caret - 1);
        case Key::Right: return MoveCaret(m_Caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(CountCharacters(m_Text));
        case Key::Escape: return KeyboardFocus::Clear();
        // The focus goes first, so that a listener that focuses a field again is not undone.
        case Key::Enter: KeyboardFocus::Clear(); return Raise(m_OnSubmit, m_Text);
    }
}

void TextField::OnFocusLost() {
    m_IsFocused = false;
    ShowCaret();
}

void TextField::Replace(int first, int end, std::string_view text) {
    const std::string_view before = FirstCharacters(m_Text, first);
    const std::string_view after = std::string_view(m_Text).substr(FirstCharacters(m_Text, end).size());
    std::string inserted = Printable(text);
    if (m_CharacterLimit > 0) {
        // Only the new text is cut, never what stands around it. With a limit of 10, replacing
        // characters 2 and 3 of 8 leaves 10 - 2 - 4 = 4 characters of room.
        inserted.resize(FirstCharacters(inserted, m_CharacterLimit - first - CountCharacters(after)).size());
    }
    // `before` and `after` are views into `m_Text`, so the result is built as a new string before
    // it is assigned.
    m_Text = fmt::format("{}{}{}", before, inserted, after);
    MoveCaret(first + CountCharacters(inserted));
}

void TextField::Edit(int first, int end, std::string_view text) {
    const std::string previous = m_Text;
    Replace(first, end, text);
    // Compared after filtering, so a character that was dropped or found no room raises no event.
    if (m_Text != previous) Raise(m_OnValueChanged, m_Text);
}

void TextField::MoveCaret(int index) {
    m_Caret = std::clamp(index, 0, CountCharacters(m_Text));
    // Restarting the blink keeps the caret lit right after each move or keystroke.
    m_BlinkStart = Time::UnscaledNow();
    if (Node().ActiveInHierarchy()) Show();
}

void TextField::Show() {
    const int length = CountCharacters(m_Text);
    const std::string whole = m_Masked ? Masked(length) : m_Text;
    Transform& box = m_Label->GetTransform();

    // The label measures the whole text first, and is then given the part that fits.
    m_Label->SetText(whole);
    // `line` points into the label's layout of the whole text, so `fits` may not be used once the
    // label is given its shorter text.
    const auto fits = [&box, line = m_Label->Characters()](int first, int end) {
        return EdgeAt(line, end) - EdgeAt(line, first) <= box.Size().x;
    };
    // The start moves left to the caret if need be, then right until the caret fits, then left
    // again while the whole rest fits, so that deleting leaves no needless gap. With characters 10
    // wide, a box of 50 and the caret after the last of 8, the start goes from 0 to 3.
    m_FirstShown = std::min(m_FirstShown, m_Caret);
    while (m_FirstShown < m_Caret && !fits(m_FirstShown, m_Caret)) ++m_FirstShown;
    while (m_FirstShown > 0 && fits(m_FirstShown - 1, length)) --m_FirstShown;
    int end = m_Caret;
    while (end < length && fits(m_FirstShown, end + 1)) ++end;
    m_Label->SetText(FirstCharacters(whole, end).substr(FirstCharacters(whole, m_FirstShown).size()));

    if (m_Placeholder) m_Placeholder->SetEnabled(m_Text.empty());
    ShowCaret();
}

void TextField::ShowCaret() {
    if (!m_CaretGraphic) return;
    // Lit for the first half of each period.
    const bool isLit = std::fmod(Time::UnscaledNow() - m_BlinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
    m_CaretGraphic->SetEnabled(m_IsFocused && isLit);
    if (!m_CaretGraphic->Enabled()) return;

    const Transform& box = m_Label->GetTransform();
    // The label now holds only the visible part, so the caret's position is taken relative to
    // `m_FirstShown`. `Show` must therefore set the label's final text before it calls this.
    const float x = box.GetRect().x + EdgeAt(m_Label->Characters(), m_Caret - m_FirstShown);
    m_CaretGraphic->GetTransform().SetPosition(box.TransformPoint({x, box.GetRect().Center().y, 0}));
}

}  // namespace Engine

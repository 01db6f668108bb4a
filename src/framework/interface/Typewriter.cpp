/*
 * Types a text into a label one UTF-16 unit at a time. SetText turns the UTF-8 text into units,
 * empties what was typed and starts Type as a routine, which waits, moves one unit over to m_Typed
 * and shows the whole of m_Typed again as UTF-8. m_Typing holds the one routine that may run, so
 * that a new text or a disable can stop it.
 */
#include "framework/interface/Typewriter.h"

#include <stdexcept>

#include "engine/content/TypeInfo.h"
#include "engine/text/Utf8.h"

namespace OrrinCommon::inline Interface {
namespace {

constexpr char32_t kFirstAstral = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateEnd = 0xE000;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1U << kSurrogateBits) - 1;

// Code points from 0x10000 up become two units. For 0x1F600 the offset is 0xF600, whose upper bits
// 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
std::u16string ToUnits(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (code < kFirstAstral) {
            units.push_back(static_cast<char16_t>(code));
        } else {
            const char32_t offset = code - kFirstAstral;
            units.push_back(static_cast<char16_t>(kHighSurrogate + (offset >> kSurrogateBits)));
            units.push_back(static_cast<char16_t>(kLowSurrogate + (offset & kSurrogateMask)));
        }
    }
    return units;
}

/// Half of a pair that has not been typed whole yet shows as the replacement character.
std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool isHigh = unit >= kHighSurrogate && unit < kLowSurrogate;
        const bool pairs =
            isHigh && i + 1 < units.size() && units[i + 1] >= kLowSurrogate && units[i + 1] < kSurrogateEnd;
        if (!pairs) {
            AppendCharacter(text, unit);
            continue;
        }
        // The increment steps over the low half, which would otherwise be handled again as a lone
        // unit.
        AppendCharacter(text,
                        kFirstAstral + ((unit - kHighSurrogate) << kSurrogateBits) + (units[++i] - kLowSurrogate));
    }
    return text;
}

}  // namespace

void Typewriter::Describe(TypeInfo<Typewriter>& type) {
    type.Field("debug", &Typewriter::m_Debug);
    type.Field("charDelay", &Typewriter::m_CharDelay);
    type.Field("text", &Typewriter::m_Text);
    type.Operation("SetText", static_cast<void (Typewriter::*)(const std::string&)>(&Typewriter::SetText));
}

void Typewriter::SetText(const std::string& text) {
    m_Typed.clear();
    m_TargetChars = ToUnits(text);
    // Type walks m_TargetChars itself and not a copy, so the old routine must not resume once the
    // string has been replaced.
    StopRoutine(m_Typing);
    m_Typing = StartRoutine(Type());
}

void Typewriter::SetText(const char* text) {
    if (!text) throw std::invalid_argument("Parameter 'text' cannot be null!");
    SetText(std::string(text));
}

void Typewriter::OnCreate() {
    if (!m_Text) m_Text = Node().GetComponent<Text>();
    if (m_Debug) SetText(m_Text->GetText());
}

void Typewriter::OnDisable() {
    StopRoutine(m_Typing);
}

Routine Typewriter::Type() {
    for (const auto unit : m_TargetChars) {
        co_await Wait::Seconds(m_CharDelay);
        m_Typed.push_back(unit);
        // The label is rebuilt from all units, because a low half changes how the unit before it
        // reads.
        m_Text->SetText(ToUtf8(m_Typed));
    }
}

}  // namespace OrrinCommon::inline Interface

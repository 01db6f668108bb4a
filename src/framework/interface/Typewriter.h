#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneBehaviour.h"
#include "engine/text/Text.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Interface {

/// Types a text out into a label, one character after another.
///
///     Typewriter: {charDelay: 0.05}
///
/// Characters are UTF-16 units, and tags are typed like any other text, so give it text without markup. Switching the
/// component off stops the typing where it is, for good.
class Typewriter final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<Typewriter>& type);

    /// The label keeps what it shows until the first character is due, `charDelay` seconds of game time from now.
    /// Typing that is under way starts over with this text.
    void SetText(const std::string& text);
    /// Throws `std::invalid_argument` for a null text.
    void SetText(const char* text);

private:
    void OnCreate() override;
    void OnDisable() override;

    Routine Type();

    bool m_Debug = false;
    float m_CharDelay = 0.03F;
    Ref<Text> m_Text;
    std::u16string m_TargetChars;
    /// What has been typed so far.
    std::u16string m_Typed;
    RoutineId m_Typing{};
};

}  // namespace OrrinCommon::inline Interface

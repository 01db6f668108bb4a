#include "framework/helpers/Helpers.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "framework/helpers/NumberText.h"
#include "framework/helpers/StringExtensions.h"

namespace OrrinCommon::Helpers {

int RoundTo5(int value) {
    constexpr int kStep = 5;
    if (value < 0) return value;
    const int remainder = value % kStep;
    return value - remainder + (remainder > kStep / 2 ? kStep : 0);
}

int RoundTo5(float value) {
    return RoundTo5(ToInt(value));
}

std::string SplitCamelCase(std::string_view text) {
    std::string spaced;
    for (const char byte : text) {
        if (byte >= 'A' && byte <= 'Z') spaced += ' ';
        spaced += byte;
    }
    return std::string(StringExtensions::Trim(spaced));
}

int ExtractInt(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    text.remove_prefix(std::min(text.find_first_of(kDigits), text.size()));
    return NumberText::ParseInt(text.substr(0, text.find_first_not_of(kDigits)));
}

void SetColor(Graphic& image, const Color& color) {
    constexpr float kLeastSquaredChange = 0.0001F;
    const auto [r, g, b, a] = color - image.GetColor();
    if (r * r + g * g + b * b + a * a >= kLeastSquaredChange) image.SetColor(color);
}

Vec2 GetPositionToBringChildIntoView(const ScrollView& view, const RectTransform& child) {
    Layout::RebuildPending();
    return -Vec2(view.Viewport()->LocalPosition() + child.LocalPosition());
}

}  // namespace OrrinCommon::Helpers

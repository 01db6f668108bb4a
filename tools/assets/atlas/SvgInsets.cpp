/*
 * Finds the insets in the text of an SVG by searching it, without building a tree of its elements.
 * FindRoot passes over comments to reach the root's tag, FindValue walks the quoted values of that
 * tag, and ReadInsets checks the numbers. The value stays a view into the text, because the line
 * for an error is counted from where it lies.
 */
#include "assets/atlas/SvgInsets.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "assets/common/Tool.h"
#include "engine/core/Parse.h"

namespace AssetBuild {
namespace {

constexpr std::string_view kAttribute = "data-insets";
constexpr size_t kNone = std::string_view::npos;

// As long as a comment opens before the next root tag, the search moves on to that comment's end.
// Gives kNone when there is no root.
size_t FindRoot(std::string_view svg) {
    size_t from = 0;
    while (svg.find("<!--", from) < svg.find("<svg", from)) from = svg.find("-->", svg.find("<!--", from));
    return svg.find("<svg", from);
}

/// The attribute's value, as a part of `svg`. The text is well-formed, or it would not have been drawn.
std::optional<std::string_view> FindValue(std::string_view svg) {
    for (size_t from = FindRoot(svg); from != kNone;) {
        const size_t open = svg.find_first_of("\"'>", from);
        if (open == kNone || svg[open] == '>') break;
        const size_t close = svg.find(svg[open], open + 1);
        if (close == kNone) break;
        // Just the text before each opening quote is searched, so the name inside another
        // attribute's value does not match. In width="9" data-insets="4" the second piece has the
        // name, and the result is 4.
        if (svg.substr(from, open - from).find(kAttribute) != kNone) return svg.substr(open + 1, close - open - 1);
        from = close + 1;
    }
    return std::nullopt;
}

}  // namespace

Insets ReadInsets(std::string_view svg, Size size, const std::filesystem::path& file) {
    Insets insets{};
    const std::optional<std::string_view> value = FindValue(svg);
    if (!value) return insets;

    const int line = 1 + static_cast<int>(std::count(svg.data(), value->data(), '\n'));
    const auto fault = [&](std::string_view message) {
        return SourceError(file, line, fmt::format("{}=\"{}\": {}", kAttribute, *value, message));
    };

    const std::vector<std::string> words = SplitWords(*value);
    // An empty value has no words and is refused here, which also keeps the remainder below from
    // dividing by zero.
    if (words.size() != 1 && words.size() != insets.size()) {
        throw fault("expected one number, or four: left, top, right, bottom");
    }
    for (size_t edge = 0; edge < insets.size(); ++edge) {
        // A single word serves the four edges, since edge % 1 is 0. Text that is not a number
        // becomes -1, to fail together with the negative ones.
        insets[edge] = Engine::ParseNumber<double>(words[edge % words.size()]).value_or(-1);
        if (insets[edge] < 0) throw fault("an inset is a number of pixels, 0 or more");
    }
    const auto [left, top, right, bottom] = insets;
    // In a width of 10, insets of 4 and 5 leave one pixel and pass, while 5 and 5 do not.
    if (left + right >= size.width || top + bottom >= size.height) {
        throw fault(fmt::format("they leave no middle in a picture of {}x{}", size.width, size.height));
    }
    return insets;
}

}  // namespace AssetBuild

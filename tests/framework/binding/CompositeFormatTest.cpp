/*
 * Checks the patterns that turn a bound value into text: constructing a CompositeFormat parses and
 * validates the pattern, and Write then fills the output.
 */
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "framework/binding/CompositeFormat.h"

namespace OrrinCommon {
namespace {

// Halves round away from zero, as 2.5 to 3 and 1250.125 to 1250.13, and a result that rounds to
// zero loses its minus. The D2 width leaves out the sign, so -7 becomes -07. A bool ignores the
// number style.
TEST(CompositeFormatTest, WritesEachKindOfValueInEachStyle) {
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    const struct {
        const char* pattern;
        FormatArgument value;
        const char* text;
    } cases[] = {
        {"", 1250, "1250"},
        {"", 1.0F / 3, "0.3333333"},
        {"", false, "False"},
        {"", "Café", "Café"},
        {"Sold out", 3, "Sold out"},
        {"{{{0}}} × {0}!", 7, "{7} × 7!"},
        {"{0:N0}", 999, "999"},
        {"{0:N0}", -125'000, "-125,000"},
        {"{0:N9}", kLowest, "-2,147,483,648.000000000"},
        {"{0:N}", 999.999F, "1,000.00"},
        {"{0:F0}", 2.5F, "3"},
        {"{0:F1}", -0.04F, "0.0"},
        {"{0:F2}", 1250.125F, "1250.13"},
        {"{0:F2}", 0.05F, "0.05"},
        {"{0:F1}", -std::numeric_limits<float>::infinity(), "-Infinity"},
        {"{0:D2}", -7, "-07"},
        {"{0:D0}", 0, "0"},
        {"{0:00}", 125, "125"},
        {"{0:00.0}", 7, "07.0"},
        {"{0:N0}", true, "True"},
    };
    // Reused for all rows, so Write has to replace the old text and not append to it.
    std::string out = "left over";
    for (const auto& [pattern, value, text] : cases) {
        CompositeFormat(pattern).Write(out, {&value, 1});
        EXPECT_EQ(out, text) << pattern;
    }
}

TEST(CompositeFormatTest, RefusesAFaultyPattern) {
    for (const char* pattern : {"{", "{0", "0}", "}0}", "{}", "{a}", "{-1}", "{0:}", "{0:X2}", "{0:N10}", "{0:0.}"}) {
        // The braces matter: with parentheses this statement would declare a new variable called
        // pattern.
        EXPECT_THROW(CompositeFormat{pattern}, std::invalid_argument) << pattern;
    }
}

}  // namespace
}  // namespace OrrinCommon

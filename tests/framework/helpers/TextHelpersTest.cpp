/*
 * Feeds the text helpers literal strings and compares whole results, with malformed UTF-8, Unicode
 * white space and numbers out of range beside the ordinary cases. Random strings have no fixed
 * result, so they are checked by length, alphabet and variety instead.
 */
#include <set>
#include <stdexcept>
#include <utility>

#include "framework/FrameworkTest.h"
#include "framework/helpers/Helpers.h"
#include "framework/helpers/NumberText.h"
#include "framework/helpers/RandomString.h"
#include "framework/helpers/StringExtensions.h"

namespace OrrinCommon {
namespace {

using StringExtensions::Simplify;

TEST(TextHelpersTest, ANameBecomesAnIdentifierCharacterByCharacter) {
    // Outer white space is trimmed, and then each character that is not kept becomes one
    // underscore, so the " #" inside the first name gives two. A broken byte counts as a character
    // of its own.
    for (const auto& [name, identifier] : {std::pair(" Big Red-Box #2 ", "big_red-box__2"),
                                           {"", ""},
                                           {" \t\u00A0", ""},
                                           {"\u3000CAFÉ\u00A0Ωж_茶٣€\u2003", "café_ωж_茶٣_"},
                                           {"a\xFFz\xC3", "a_z_"}}) {
        EXPECT_EQ(Simplify(name), identifier);
    }
}

TEST(TextHelpersTest, SimplifyingWithASetDropsTheRestAndKeepsTheCase) {
    EXPECT_EQ(Simplify(" a.b c! ", U"."), "a.bc");
    EXPECT_EQ(Simplify(" É_1 €£ ", U" €"), "É1 €");
}

TEST(TextHelpersTest, CamelCaseIsSplitBeforeAsciiCapitals) {
    for (const auto& [text, split] : {std::pair("ItemChain", "Item Chain"),
                                      {"ABC", "A B C"},
                                      {"already spaced", "already spaced"},
                                      {"aÉ Zoo\u00A0", "aÉ  Zoo"}}) {
        EXPECT_EQ(Helpers::SplitCamelCase(text), split);
    }
}

TEST(TextHelpersTest, OnlyTheFirstRunOfDigitsIsExtracted) {
    EXPECT_EQ(Helpers::ExtractInt("Room-012.5 of 7"), 12);
    EXPECT_THROW(Helpers::ExtractInt("Room"), std::invalid_argument);
    // One more than the largest 32-bit int, 2147483647.
    EXPECT_THROW(Helpers::ExtractInt("x2147483648"), std::out_of_range);
}

TEST(TextHelpersTest, ASavedNumberToleratesOnlyAsciiWhiteSpace) {
    EXPECT_EQ(NumberText::ParseInt("\t7 "), 7);
    // The escape takes exactly four hex digits, so this is a no-break space followed by a 7.
    EXPECT_THROW(NumberText::ParseInt("\u00A07"), std::invalid_argument);
}

using RandomStringTest = FrameworkTest<>;

TEST_F(RandomStringTest, DrawsFromAllLettersAndDigits) {
    const std::string text = RandomString::Get(2000);
    EXPECT_EQ(text.size(), 2000);
    EXPECT_THAT(text, testing::MatchesRegex("[a-zA-Z0-9]*"));
    // 62 is 26 + 26 + 10. With even draws, the chance that 2000 of them miss a given character is
    // (61/62)^2000, below 1e-14.
    EXPECT_EQ(std::set(text.begin(), text.end()).size(), 62);
    EXPECT_NE(RandomString::Get(16), RandomString::Get(16));
    EXPECT_EQ(RandomString::Get(0), "");
    EXPECT_THROW(RandomString::Get(-1), std::length_error);
}

}  // namespace
}  // namespace OrrinCommon

/*
 * Appends characters on either side of each change of length in UTF-8, then a surrogate and a
 * number past U+10FFFF, which become U+FFFD.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

TEST(Utf8Test, WritesEachCharacterInItsShortestFormAndReplacesWhatIsNone) {
    std::string text;
    for (const char32_t code : {0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF, 0xD800, 0x110000}) {
        AppendCharacter(text, code);
    }
    EXPECT_EQ(text, "\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF\uFFFD\uFFFD");
}

}  // namespace
}  // namespace Engine

/*
 * Runs the CMake settings script in a process of its own and compares the C++ source it generates
 * with the values passed on the command line.
 */
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "support/Process.h"

namespace Testing {
namespace {

using testing::HasSubstr;

TEST(BuildSettingsTest, AValueReachesTheProgramByteForByteAndTheOthersStayEmpty) {
    // The value collects characters that CMake itself interprets, such as the semicolon, ${B} and
    // @. Each byte must arrive as a hex escape: the quote as \x22, and é as its two UTF-8 bytes
    // \xc3\xa9.
    Process configure(
        {"cmake", R"(-DDEMITASSE_SANDBOX_PASS_PHRASE=a"\;${B}@é)", "-P", SourceFolder() / "cmake/BuildSettings.cmake"});
    ASSERT_EQ(configure.ExitCode(), 0) << configure.Output();

    const std::string source =
        Engine::ReadFile(configure.WorkingDirectory() / "generated/ConfiguredSettings.cpp").value();
    EXPECT_THAT(source, HasSubstr(R"(.sandboxPassPhrase = "\x61\x22\x5c\x3b\x24\x7b\x42\x7d\x40\xc3\xa9",)"));
    EXPECT_THAT(source, HasSubstr(R"(.adAppKey = "",)"));
    EXPECT_THAT(source, HasSubstr("#define DEMITASSE_DEBUG_SCENE 0"));
}

TEST(BuildSettingsTest, AnAttributionTokenReachesItsLevelAndAMistypedOneStopsTheBuild) {
    // Returns the process itself, so that the caller can still ask for its exit code, output and
    // working directory.
    const auto configure = [](std::string_view token) {
        return std::make_unique<Process>(
            std::vector<std::string>{"cmake", fmt::format("-DDEMITASSE_ATTRIBUTION_TOKEN_LEVEL_30={}", token), "-P",
                                     (SourceFolder() / "cmake/BuildSettings.cmake").string()});
    };
    const auto good = configure("ab12cd");
    ASSERT_EQ(good->ExitCode(), 0) << good->Output();
    std::string source = Engine::ReadFile(good->WorkingDirectory() / "generated/ConfiguredSettings.cpp").value();
    // Blanks and line breaks are removed so that the layout of the generated list does not matter.
    // Level 30 is the third of five entries, and the others stay empty.
    std::erase_if(source, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_THAT(source, HasSubstr(R"(.attributionTokens={"","","\x61\x62\x31\x32\x63\x64","",""},)"));

    // One character short, one too many, upper case, and a character that is neither letter nor
    // digit.
    for (const char* mistyped : {"ab12c", "ab12cde", "AB12CD", "ab-2cd"}) {
        const auto bad = configure(mistyped);
        EXPECT_NE(bad->ExitCode(), 0) << mistyped;
        EXPECT_THAT(bad->Output(), HasSubstr("DEMITASSE_ATTRIBUTION_TOKEN_LEVEL_30 is not six")) << mistyped;
    }
}

}  // namespace
}  // namespace Testing

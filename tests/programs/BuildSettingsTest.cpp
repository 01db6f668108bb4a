#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "support/Process.h"

namespace Testing {
namespace {

using testing::HasSubstr;

TEST(BuildSettingsTest, AValueReachesTheProgramByteForByteAndTheOthersStayEmpty) {
    Process configure(
        {"cmake", R"(-DDEMITASSE_SANDBOX_PASS_PHRASE=a"\;${B}@é)", "-P", SourceFolder() / "cmake/BuildSettings.cmake"});
    ASSERT_EQ(configure.ExitCode(), 0) << configure.Output();

    const std::string source =
        Engine::ReadFile(configure.WorkingDirectory() / "generated/ConfiguredSettings.cpp").value();
    EXPECT_THAT(source, HasSubstr(R"(.sandboxPassPhrase = "\x61\x22\x5c\x3b\x24\x7b\x42\x7d\x40\xc3\xa9",)"));
    EXPECT_THAT(source, HasSubstr(R"(.adAppKey = "",)"));
    EXPECT_THAT(source, HasSubstr("#define DEMITASSE_DEBUG_SCENE 0"));
}

}  // namespace
}  // namespace Testing

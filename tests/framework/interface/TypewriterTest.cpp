#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/interface/Typewriter.h"

namespace OrrinCommon {
namespace {

class TypewriterTest : public FrameworkTest<> {
protected:
    static constexpr double kTick = 0.01;

    /// A label that shows "old", with a typewriter of these fields.
    static Typewriter& Open(const std::string& fields = "{}") {
        AddScene("[{name: Label, rect: {size: [400, 100]}, components: [Text: {text: old}, Typewriter: " + fields +
                 "]}]");
        return Get<Typewriter>("Label");
    }

    /// What the label shows after each of so many ticks.
    std::vector<std::string> Shown(int ticks) {
        std::vector<std::string> shown;
        for (int i = 0; i < ticks; ++i) {
            Step(1, kTick);
            shown.push_back(Get<Text>("Label").GetText());
        }
        return shown;
    }
};

TEST_F(TypewriterTest, TypesACharacterEachDelayAfterKeepingTheOldTextForOne) {
    Open().SetText("abc");
    EXPECT_THAT(Shown(10), testing::ElementsAre("old", "old", "a", "a", "a", "ab", "ab", "ab", "abc", "abc"));
}

TEST_F(TypewriterTest, StartsOverWithANewTextAndStopsForGoodWhenSwitchedOff) {
    Typewriter& typewriter = Open("{charDelay: 0.02}");
    typewriter.SetText("abc");
    Shown(2);
    typewriter.SetText("xy");
    EXPECT_THAT(Shown(4), testing::ElementsAre("a", "x", "x", "xy"));

    typewriter.SetText("abc");
    Shown(2);
    typewriter.SetEnabled(false);
    typewriter.SetEnabled(true);
    EXPECT_THAT(Shown(6), testing::Each("a"));

    // An empty text leaves the label alone.
    typewriter.SetText("");
    EXPECT_THAT(Shown(3), testing::Each("a"));
    EXPECT_THAT([&] { typewriter.SetText(static_cast<const char*>(nullptr)); },
                testing::ThrowsMessage<std::invalid_argument>("Parameter 'text' cannot be null!"));
}

TEST_F(TypewriterTest, TypesItsOwnLabelInDebugAndCountsSixteenBitUnits) {
    Open("{debug: true, charDelay: 0.02}");
    EXPECT_THAT(Shown(6), testing::ElementsAre("old", "o", "o", "ol", "ol", "old"));

    // The first half of a pair shows as a replacement until the second comes.
    Get<Typewriter>("Label").SetText("a\U0001F600");
    EXPECT_THAT(Shown(6), testing::ElementsAre("old", "a", "a", "a\uFFFD", "a\uFFFD", "a\U0001F600"));
}

}  // namespace
}  // namespace OrrinCommon

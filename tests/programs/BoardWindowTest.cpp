#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/TemporaryFolder.h"
#include "engine/graphics/Letterbox.h"
#include "engine/storage/SettingsFile.h"
#include "engine/storage/StorageError.h"
#include "playtest/Gestures.h"
#include "playtest/Session.h"
#include "playtest/Target.h"
#include "programs/ShippedGame.h"
#include "support/Folders.h"
#include "support/VirtualDesktop.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

constexpr Vec2 kDesktop{700, 1000};
constexpr Vec2 kWindow{540, 960};

/// Where the starting board's one pair stands on the desktop: a free bean on slot 30 and a locked one on slot 31; and
/// the button that closes the how-to-play panel, which covers them at first.
struct Pair {
    glm::ivec2 from;
    glm::ivec2 onto;
    glm::ivec2 close;
};

/// From a run without a window, which lays the board out the same way.
Pair FindThePair() {
    const TemporaryFolder folder;
    const HostOptions options = ShippedGame(folder.Path());
    Playtest::Session session(options);
    session.Wait(10);
    const auto onDesktop = [](Vec2 point) {
        const Vec2 onScreen = point / Screen::Size();
        const Vec2 inWindow = Letterbox(kWindow, Screen::Size()).PointAt({onScreen.x, 1 - onScreen.y});
        return glm::ivec2((kDesktop - kWindow) / 2.0F + inWindow);
    };
    const Vec2 close = Playtest::Target("Board/HowToPlay/Card/Continue").TouchPoint();
    Playtest::Gestures(session).Hold(close, Playtest::Gestures::kTapSeconds);
    session.Wait(1);
    return {onDesktop(Playtest::Target("slot:30").TouchPoint()), onDesktop(Playtest::Target("slot:31").TouchPoint()),
            onDesktop(close)};
}

std::optional<std::string> Saved(const std::filesystem::path& file, std::string_view key) {
    try {
        for (const auto& [name, value] : SettingsFile(file).Read()) {
            if (name == key) return value;
        }
    } catch (const StorageError&) {
        // The game is writing just now.
    }
    return std::nullopt;
}

TEST(BoardWindowTest, AMergeMadeWithTheMouseIsSaved) {
    const Pair pair = FindThePair();
    const VirtualDesktop desktop(static_cast<int>(kDesktop.x), static_cast<int>(kDesktop.y));
    Process game(desktop.Command({kNoLeakCheck, Program("demitasse"), "--data-dir", "saves", "--window",
                                  fmt::format("{:g}x{:g}", kWindow.x, kWindow.y)}));
    const std::filesystem::path saves = game.WorkingDirectory() / "saves/settings.db";

    // Until the board is there, a drag finds nothing to take; once it has merged, slot 30 is empty. Each try first
    // presses where the panel's button comes, which after the panel has gone only picks a box on the board.
    const glm::ivec2 middle = (pair.from + pair.onto) / 2;
    const std::string drag = fmt::format(
        "mousemove {} {} click 1 sleep 0.8 "
        "mousemove {} {} mousedown 1 sleep 0.1 mousemove {} {} sleep 0.1 "
        "mousemove {} {} sleep 0.2 mouseup 1",
        pair.close.x, pair.close.y, pair.from.x, pair.from.y, middle.x, middle.y, pair.onto.x, pair.onto.y);
    const bool merged = Eventually([&] {
        if (!game.IsRunning()) return true;
        desktop.Do(drag);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return Saved(saves, "all_time_merge_count") == "1";
    });
    ASSERT_TRUE(merged && game.IsRunning()) << game.Output();
    EXPECT_EQ(game.Terminate(), 0);

    EXPECT_EQ(Saved(saves, "all_time_merge_count"), "1");
    EXPECT_EQ(Saved(saves, "board_slot_30"), "");
    EXPECT_THAT(Saved(saves, "board_slot_31").value_or(""), HasSubstr(R"("m_TemplateId":102)"));
    EXPECT_THAT(game.Output(), testing::Not(testing::AnyOf(HasSubstr("error:"), HasSubstr("exception:"))));
}

}  // namespace
}  // namespace Testing

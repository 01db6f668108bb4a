/*
 * Starts the built demitasse program as a separate process and judges it from outside, by its exit
 * code, its printed output, its window and the pixels on a virtual desktop. Exit code 2 stands for
 * arguments it refuses, 1 for a start that fails and 0 for an orderly end. The last test first
 * lets the playtest program photograph the board, then waits until the game itself shows much the
 * same picture.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "engine/core/Files.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/storage/DataFolderLock.h"
#include "support/VirtualDesktop.h"

namespace Testing {
namespace {

using testing::HasSubstr;

/// The share of a picture's pixels that look like those of another, which may be a whole number of times larger.
float Likeness(const Engine::Bitmap& small, const Engine::Bitmap& large) {
    // Samples one pixel in 49 and leaves alpha out of the distance. With small 540 wide and large
    // 1080 wide, zoom is 2, so (7, 14) is compared with (14, 28). The small picture must not be
    // empty, and the large one must be at least zoom times as high, or At() is asked for pixels
    // outside it.
    constexpr float kTolerance = 0.08F;
    constexpr int kStride = 7;
    const int zoom = large.width / small.width;
    float alike = 0;
    float compared = 0;
    for (int y = 0; y < small.height; y += kStride) {
        for (int x = 0; x < small.width; x += kStride, ++compared) {
            const Engine::Color one = small.At(x, y);
            const Engine::Color other = large.At(zoom * x, zoom * y);
            if (glm::length(Engine::Vec3(one.r - other.r, one.g - other.g, one.b - other.b)) < kTolerance) ++alike;
        }
    }
    return alike / compared;
}

TEST(LaunchTest, AnswersHelpAndVersionAndRefusesWhatItDoesNotKnow) {
    const std::tuple<std::string, int, std::string> cases[] = {
        {"--help", 0, "--window WxH"},
        {"--version", 0, "demitasse " + App::GameOptions().version + "\n"},
        {"--fullscreen", 2, "--fullscreen"},
        {"--window=0x960", 2, "expected a size such as 540x960"},
        {"--window=540", 2, "expected a size such as 540x960"},
    };
    for (const auto& [argument, exitCode, output] : cases) {
        // SDL has no video driver named none, so these answers cannot depend on a window.
        Process game({"SDL_VIDEODRIVER=none", Program("demitasse"), argument});
        EXPECT_EQ(game.ExitCode(), exitCode) << argument;
        EXPECT_THAT(game.Output(), HasSubstr(output));
    }
}

TEST(LaunchTest, SaysWhyItCannotStart) {
    const TemporaryFolder folder;
    folder.Write("faulty/scenes.yaml", "[First]");
    folder.Write("faulty/scenes/First.yaml", "- name: Cup\n  components: [Image: {sprit: icons/cup}]");
    const std::string home = folder.Path();
    // Held until the test ends, so that the third case finds its data folder taken.
    const Engine::DataFolderLock otherGame(home + "/taken");

    const std::string game = Program("demitasse");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{game, "--content", home + "/faulty"}, "faulty/scenes/First.yaml:2: Image has no field 'sprit'"},
        {{game, "--content", "absent"}, "absent/scenes.yaml: the file is missing"},
        {{game, "--data-dir", home + "/taken"}, "The game is already running"},
        {{"SDL_VIDEODRIVER=", "DISPLAY=", "WAYLAND_DISPLAY=none", game}, "There is no display"},
        {{"SDL_VIDEODRIVER=dummy", game}, "needs OpenGL ES 3.0"},
    };
    for (auto [command, reason] : cases) {
        // Goes in front because the last assignment of a variable counts: the final two cases must
        // replace the offscreen driver with their own. The loop copies the command, since this
        // changes it.
        command.insert(command.begin(), {kNoLeakCheck, "SDL_VIDEODRIVER=offscreen", "XDG_DATA_HOME=" + home});
        Process run(command);
        EXPECT_EQ(run.ExitCode(), 1) << reason;
        EXPECT_THAT(run.Output(), HasSubstr(reason));
    }
}

TEST(LaunchTest, WithoutOptionsOrSoundItFitsTheDesktopAndSavesInTheUsersFolder) {
    const VirtualDesktop desktop(1280, 720);
    const TemporaryFolder home;
    const Engine::Bitmap bare = desktop.Pixels();
    Process game(desktop.Command(
        {kNoLeakCheck, "SDL_AUDIODRIVER=none", "XDG_DATA_HOME=" + home.Path().string(), Program("demitasse")}));

    // Also stops waiting when the game has died, so that the next line can report its output at
    // once.
    ASSERT_TRUE(Eventually([&] { return desktop.Pixels() != bare || !game.IsRunning(); }));
    ASSERT_TRUE(game.IsRunning()) << game.Output();
    EXPECT_THAT(desktop.Do("search --name Demitasse getwindowgeometry"), HasSubstr("360x640"));
    // The game must still be running here, since it is its hold on the folder that makes a second
    // lock throw.
    EXPECT_ANY_THROW(Engine::DataFolderLock(home.Path() / "Demitasse"));
    EXPECT_EQ(game.Terminate(), 0) << game.Output();
}

TEST(LaunchTest, ReachesTheBoard) {
    // Leaves room for edges, and for what moves or is dealt at random.
    constexpr float kSamePicture = 0.75F;

    const TemporaryFolder folder;
    folder.Write("board.play", R"(
        wait 2
        expect visible Kept/Progress
        screenshot loader.png
        wait 6
        expect visible Board/Screen
        screenshot board.png)");
    Process rehearsal({kNoLeakCheck, Program("playtest"), folder.Path() / "board.play"});
    ASSERT_EQ(rehearsal.ExitCode(), 0) << rehearsal.Output();
    const auto screenshot = [&rehearsal](const char* file) {
        return Engine::DecodeImage(Engine::ReadFile(rehearsal.WorkingDirectory() / file).value());
    };
    const Engine::Bitmap board = screenshot("board.png");
    // The board counts as visible under the loader too, so a game that never got past that would match itself.
    ASSERT_LT(Likeness(screenshot("loader.png"), board), kSamePicture);

    const VirtualDesktop desktop(540, 960);
    Process game(desktop.Command({kNoLeakCheck, Program("demitasse"), "--data-dir", "saves", "--window", "540x960"}));
    EXPECT_TRUE(Eventually([&] { return !game.IsRunning() || Likeness(desktop.Pixels(), board) > kSamePicture; }));
    ASSERT_TRUE(game.IsRunning()) << game.Output();
    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_THAT(game.Output(), Not(AnyOf(HasSubstr("error:"), HasSubstr("exception:"))));
}

}  // namespace
}  // namespace Testing

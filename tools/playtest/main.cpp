/*
 * Turns the command line into one of four ways to play the game: the bot's playthrough, random
 * gestures, kills with relaunches, or a script. The options are bound to variables that already
 * hold their defaults, and once they are parsed the lambda at the end fills in the launch time and
 * screen size and picks the mode. The modes return nothing, so a failed check leaves them only as
 * an exception.
 */
#include <cstdint>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/graphics/Display.h"
#include "playtest/Script.h"
#include "playtest/Session.h"
#include "playtest/bot/Bot.h"
#include "playtest/kills/KillRun.h"
#include "playtest/monkey/Runner.h"

namespace {

using namespace Engine;

constexpr uint64_t kDefaultSeed = 1;
/// 2026-01-15 12:00 UTC.
constexpr int64_t kDefaultTime = 1'768'478'400'000;
/// Twice the two weeks that the five rooms are designed to take.
constexpr int kDefaultBotDays = 28;

// The script is read first because it decides whether a display is needed at all. Locals are
// destroyed in reverse order, so the session ends before the display that its options point to and
// before the temporary folder it plays in.
void Play(const std::filesystem::path& file, HostOptions options, const Core::BuildSettings& settings) {
    const Playtest::Script script(file);

    std::optional<TemporaryFolder> newInstall;
    if (options.dataFolder.empty()) options.dataFolder = newInstall.emplace().Path();
    std::optional<Display> display;
    if (script.TakesScreenshots()) options.display = &display.emplace(DisplayOptions{.headless = true});

    Playtest::Session session(options, settings);
    script.Play(session);
    fmt::print("{}: passed\n", file.string());
}

// One seed feeds both the session and the gestures, so the seed printed at the end is the one to
// pass again with the same options.
void Monkey(int gestures, HostOptions options, const Core::BuildSettings& settings) {
    std::optional<TemporaryFolder> newInstall;
    if (options.dataFolder.empty()) options.dataFolder = newInstall.emplace().Path();
    Playtest::Session session(options, settings);
    Playtest::Monkey::Runner(session, options.seed).Play(gestures);
    fmt::print("monkey: {} gestures with seed {}: passed\n", gestures, options.seed);
}

// The seed is only a base here: with seed 1, round 7 of the first game runs its bot with 1 *
// 100000 + 7 = 100007.
void Kills(int kills, HostOptions options, const Core::BuildSettings& settings) {
    std::optional<TemporaryFolder> newInstall;
    if (options.dataFolder.empty()) options.dataFolder = newInstall.emplace().Path();
    // KillRun starts this same binary through posix_spawn, which does not search PATH, so it gets
    // the resolved path of the running program and not argv[0].
    Playtest::Kills::KillRun(std::filesystem::read_symlink("/proc/self/exe"), options, settings).Play(kills);
}

}  // namespace

// Only a fault in declaring the options gets out of here, and it should end the program.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    HostOptions options = App::GameOptions();
    options.seed = kDefaultSeed;
    Core::BuildSettings settings;
    int64_t now = kDefaultTime;
    std::optional<glm::ivec2> screen;
    std::filesystem::path script;
    bool bot = false;
    int botDays = kDefaultBotDays;
    // Zero means that the mode was not asked for. The PositiveNumber checks below turn away a zero
    // given by hand, so the two cannot be confused.
    int gestures = 0;
    int kills = 0;

    App::CommandLine line("playtest", "Plays the game from a script, without a window.", "a temporary folder", options);
    line.add_option("--seed", options.seed, "Seed the game's random source with this")->type_name("N");
    line.add_option("--now", now, "Launch at this time")
        ->option_text("UNIX_MS")
        ->check(CLI::Range(0.0, Playtest::Session::kLatestTime));
    line.AddSize("--screen", screen, "Play on a screen of this size instead of 1080x1920");
    line.add_option("--notch", options.screen.unsafe.top, "Leave this much of the screen's top out of the safe area")
        ->option_text("PIXELS")
        ->check(CLI::Range(0, ScreenSetup::kMinHeight / 2));
    line.add_flag("--debug-scene", settings.loadsDebugScene, "Load the Debug scene, as the debug preset's game does");
    line.add_flag("--bot", bot, "Play the whole game as a person would, three visits a day, and print its pace");
    line.add_option("--days", botDays, "With --bot, count the player stuck after this many days")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    CLI::Option* scriptOption = line.add_option("SCRIPT", script, "The script to play")->type_name("");
    line.add_option("--monkey", gestures, "Play this many random gestures instead, checking the game after each")
        ->option_text("GESTURES")
        ->check(CLI::PositiveNumber)
        ->excludes(scriptOption);
    line.add_option("--kills", kills, "Kill the bot's game this many times at random moments, checking each relaunch")
        ->option_text("N")
        ->check(CLI::PositiveNumber)
        ->excludes(scriptOption);
    line.footer("A script says one of these to a line. A target is slot:N, Scene/Node/Child or x,y.\n" +
                Playtest::VerbUsage());

    return line.Run(argc, argv, [&] {
        options.unixMilliseconds = now;
        // Without --screen the size from App::GameOptions stands.
        if (screen) {
            options.screen.width = screen->x;
            options.screen.height = screen->y;
        }
        // The order settles which mode runs when several are given: --bot comes before --monkey,
        // and --monkey before --kills.
        if (bot) return Playtest::Bot::Bot::PlayThrough(options, settings, botDays);
        if (gestures > 0) return Monkey(gestures, options, settings);
        if (kills > 0) return Kills(kills, options, settings);
        // The script cannot be declared as required, since the other modes run without one, so its
        // absence is noticed only here.
        if (script.empty()) throw CLI::RequiredError("SCRIPT");
        Play(script, options, settings);
    });
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "app/Game.h"
#include "engine/core/TemporaryFolder.h"

namespace Playtest::Kills {

/// Proves that the game can be killed at any moment: again and again the real game, played by the bot in a process
/// of its own, is killed at a random moment, and the harness then launches it on what was left and checks that it
/// comes back with every item, balance, purchase and room step that had been saved, and nothing twice. The next round's
/// bot plays on from there. A game played to its end is followed by a new install, until the kills are done.
class KillRun {
public:
    /// The real seconds that a round plays before its kill are spread up to this: the launch, the first moves, and
    /// later the merges, orders, purchases, room steps and the bot's own restarts between visits.
    static constexpr double kLongestRound = 4;
    /// The share of kills that fall in the first second, while the game launches and loads its board.
    static constexpr double kEarlyShare = 0.4;
    static constexpr double kEarlySeconds = 1;
    /// Between a kill and the next round the player is away for up to this many hours.
    static constexpr double kLongestAbsenceHours = 3;
    /// Between two lines of progress.
    static constexpr int kReportEvery = 50;

    /// Plays in `options.dataFolder`, which may hold a save to start from, with `program` as the game's binary. The
    /// games after the first play in folders of their own.
    KillRun(std::filesystem::path program, Engine::HostOptions options, Core::BuildSettings settings);

    /// Throws `std::runtime_error` with the round, its seed and its kill time at the first fault.
    void Play(int kills);

private:
    struct Round {
        int number = 0;
        uint64_t seed = 0;
        int64_t launchTime = 0;
        double killSeconds = 0;
    };
    enum class Ending { Killed, Finished };
    /// A fault, reported with all that is needed to look into it.
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Plays the bot until its kill and checks the relaunch.
    Ending PlayRound(Round& round);

    /// Runs the bot until the kill, or until it has played the game to its end.
    Ending RunBot(const Round& round);
    /// Launches the game on what the kill left, checks that it shows what is saved, and compares what is saved before
    /// and after.
    void CheckRelaunch(const Round& round);
    /// Keeps the folder as the kill left it, so that the round can be played again.
    std::filesystem::path KeepCopy(const Round& round) const;
    std::filesystem::path Before() const { return m_Scratch.Path() / "before"; }
    std::filesystem::path BotOutput() const { return m_Scratch.Path() / "bot.log"; }
    [[noreturn]] void Fail(const Round& round, const std::string& reason) const;

    std::filesystem::path m_Program;
    Engine::HostOptions m_Options;
    Core::BuildSettings m_Settings;
    /// Holds the copy of the data folder before each relaunch, and what the bot writes.
    Engine::TemporaryFolder m_Scratch;
    std::mt19937_64 m_Random;
    int64_t m_Clock = 0;
};

}  // namespace Playtest::Kills

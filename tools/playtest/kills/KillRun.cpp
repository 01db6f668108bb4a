#include "playtest/kills/KillRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "board/core/BoardSerializationManager.h"
#include "engine/scene/SceneManager.h"
#include "playtest/Session.h"
#include "playtest/kills/SavedState.h"
#include "playtest/monkey/Invariants.h"
#include "playtest/monkey/RandomGestures.h"

namespace Playtest::Kills {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kMillisecondsPerHour = 3'600'000;
/// How often the harness looks whether the bot has ended by itself.
constexpr auto kPollInterval = std::chrono::milliseconds(5);
/// Long enough for the relaunched game clock's first commit after a second, unless a board is loaded sooner.
constexpr double kRelaunchSeconds = 2;
/// How long the relaunched game may take to read its boards, which it does thirty frames after their scenes start.
constexpr double kLongestLoad = 10;
/// Each game's rounds get seeds of their own, so that one round can be played again alone.
constexpr uint64_t kSeedsPerGame = 100'000;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

/// How many boards the game has, and how many of them have read their slots from the save.
struct BoardLoads {
    int boards = 0;
    int loaded = 0;

    bool AreDone() const { return boards > 0 && loaded == boards; }
};

BoardLoads CountBoardLoads() {
    BoardLoads loads;
    for (const auto& scene : Engine::SceneManager::Get().Scenes()) {
        for (const auto& saver : scene->Root().GetComponentsInChildren<BoardManagement::BoardSerializationManager>()) {
            ++loads.boards;
            if (saver->IsLoaded()) ++loads.loaded;
        }
    }
    return loads;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

}  // namespace

KillRun::KillRun(fs::path program, Engine::HostOptions options, Core::BuildSettings settings)
    : m_Program(std::move(program)),
      m_Options(std::move(options)),
      m_Settings(std::move(settings)),
      m_Random(m_Options.seed),
      m_Clock(m_Options.unixMilliseconds.value_or(0)) {}

void KillRun::Play(int kills) {
    const auto started = Clock::now();
    Round round;
    int finished = 0;
    while (round.number < kills) {
        ++round.number;
        try {
            if (PlayRound(round) == Ending::Finished) {
                // The bot played this game to its end: a new install plays on until the kills are done. The
                // folder that the run was given is left as the game left it.
                ++finished;
                --round.number;
                if (finished > 1) fs::remove_all(m_Options.dataFolder);
                m_Options.dataFolder = m_Scratch.Path() / fmt::format("game-{}", finished + 1);
                fs::create_directories(m_Options.dataFolder);
                ++m_Options.seed;
                continue;
            }
        } catch (const Failure&) {
            throw;
        } catch (const std::exception& error) {
            Fail(round, error.what());
        }
        if (round.number % kReportEvery == 0) {
            const std::chrono::duration<double> real = Clock::now() - started;
            fmt::print("kills: {} rounds in {:.0f} s\n", round.number, real.count());
            std::fflush(stdout);
        }
    }
    const std::chrono::duration<double> real = Clock::now() - started;
    fmt::print("kills: {} kills, {} games played to their end, in {:.0f} s: passed\n", kills, finished, real.count());
}

KillRun::Ending KillRun::PlayRound(Round& round) {
    round.seed = m_Options.seed * kSeedsPerGame + static_cast<uint64_t>(round.number);
    // The player comes back some time after the game last saved its clock, or at once.
    const std::optional<int64_t> lastSeen = SavedState::Read(m_Options.dataFolder).LastSeen();
    const double away = std::uniform_real_distribution(0.0, kLongestAbsenceHours)(m_Random) * kMillisecondsPerHour;
    round.launchTime = std::max(m_Clock, lastSeen.value_or(m_Clock)) + static_cast<int64_t>(std::round(away));
    m_Clock = round.launchTime;
    const bool early = std::bernoulli_distribution(kEarlyShare)(m_Random);
    round.killSeconds = std::uniform_real_distribution(0.0, early ? kEarlySeconds : kLongestRound)(m_Random);

    fs::remove_all(Before());
    if (RunBot(round) == Ending::Finished) return Ending::Finished;
    CheckRelaunch(round);
    return Ending::Killed;
}

KillRun::Ending KillRun::RunBot(const Round& round) {
    std::vector<std::string> arguments{m_Program.string(),
                                       "--bot",
                                       "--data-dir",
                                       m_Options.dataFolder.string(),
                                       "--content",
                                       m_Options.contentFolder.string(),
                                       "--seed",
                                       std::to_string(round.seed),
                                       "--now",
                                       std::to_string(round.launchTime)};
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The bot prints the game's errors and nothing else of its log; its table of pace is of no use here.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, BotOutput().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t bot = 0;
    const int spawned = posix_spawn(&bot, m_Program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) Fail(round, fmt::format("the game could not be started: {}", std::strerror(spawned)));

    const auto killTime = Clock::now() + std::chrono::duration<double>(round.killSeconds);
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(bot, &status, WNOHANG)) == 0 && Clock::now() < killTime) {
        std::this_thread::sleep_for(kPollInterval);
    }
    if (ended == 0) {
        kill(bot, SIGKILL);
        waitpid(bot, &status, 0);
    }

    const std::string output = ReadFile(BotOutput());
    if (!output.empty()) Fail(round, "the game logged:\n" + output);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Ending::Killed;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Ending::Finished;
    Fail(round, fmt::format("the bot ended with status {}", status));
}

void KillRun::CheckRelaunch(const Round& round) {
    fs::remove_all(Before());
    fs::copy(m_Options.dataFolder, Before(), fs::copy_options::recursive);
    const SavedState killed = SavedState::Read(m_Options.dataFolder);

    // Launched at the time that the game last saved, so that energy, timers and sales have next to nothing to catch
    // up, and what time changes by itself stays out of the comparison.
    Engine::HostOptions options = m_Options;
    options.seed = round.seed;
    options.unixMilliseconds = killed.LastSeen().value_or(round.launchTime);
    std::optional<SavedState> relaunched;
    std::optional<std::string> logged;
    std::optional<std::string> breach;
    try {
        Session session(options, m_Settings, LogWatch::Echo::ErrorsOnly);
        // What the relaunch saved is taken before a board comes to life: a dropper that filled up during an absence
        // that the killed round had no time to catch up on drops a few frames after its board is loaded.
        for (int frames = Session::FramesIn(kRelaunchSeconds); frames > 0 && CountBoardLoads().loaded == 0; --frames) {
            session.Step();
        }
        relaunched = SavedState::Read(m_Options.dataFolder);
        for (int frames = Session::FramesIn(kLongestLoad); frames > 0 && !CountBoardLoads().AreDone(); --frames) {
            session.Step();
        }
        logged = session.Log().FirstError();
        // What the file holds must also be what the game shows: a record that the load passed over stays on disk.
        try {
            if (!CountBoardLoads().AreDone()) {
                throw std::runtime_error(fmt::format("its boards are not loaded after {} s", kLongestLoad));
            }
            Monkey::Invariants(session).Check(Monkey::RandomGestures::Touchables());
        } catch (const std::runtime_error& error) {
            breach = error.what();
        }
    } catch (const std::exception& error) {
        Fail(round, fmt::format("the game failed to launch again: {}", error.what()));
    }
    if (logged) Fail(round, "the relaunched game logged: " + *logged);
    if (breach) Fail(round, "the relaunched game does not show what it saved: " + *breach);
    if (const auto differences = killed.Differences(*relaunched); !differences.empty()) {
        Fail(round, "what was saved before the kill is not what the relaunched game saved:" + Joined(differences));
    }
}

fs::path KillRun::KeepCopy(const Round& round) const {
    fs::path copy = fs::absolute(fmt::format("kill-round-{}-seed-{}", round.number, round.seed));
    fs::remove_all(copy);
    fs::copy(fs::exists(Before()) ? Before() : m_Options.dataFolder, copy, fs::copy_options::recursive);
    return copy;
}

void KillRun::Fail(const Round& round, const std::string& reason) const {
    const fs::path copy = KeepCopy(round);
    throw Failure(
        fmt::format("round {}, seed {}, killed after {:.3f} s of real time: {}\n"
                    "What the kill left is kept in {}. The round's bot was playtest --bot --seed {} --now {}.",
                    round.number, round.seed, round.killSeconds, reason, copy.string(), round.seed, round.launchTime));
}

}  // namespace Playtest::Kills

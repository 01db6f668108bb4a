/*
 * Alternates between one random gesture and one check of the game until the asked number is played
 * or something fails. The touchable spots are found after each gesture and serve both its check
 * and the choice of the next. A standard exception, an error left in the log and a broken rule all
 * end in one catch, which adds the seed, the gesture's number and the recent history.
 */
#include "playtest/monkey/Runner.h"

#include <array>
#include <chrono>
#include <deque>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "playtest/Session.h"
#include "playtest/monkey/Invariants.h"
#include "playtest/monkey/RandomGestures.h"

namespace Playtest::Monkey {
namespace {

using Engine::OutsideService;

/// The errors that the game reports when a service fails, as it is meant to.
struct Excuse {
    OutsideService service;
    std::string_view error;
};

// Other services have no entry here, so an error logged because of their outage ends the run.
constexpr auto kExcuses = std::to_array<Excuse>({
    {OutsideService::AssetCatalogue, "Failed to load"},
    {OutsideService::AssetCatalogue, "Couldnt load preview"},
});

}  // namespace

void Runner::Play(int gestures) {
    // Seeded anew on each call, so a second Play starts the same draws over rather than going on
    // from the first.
    RandomGestures hand(m_Session, m_Seed);
    Invariants invariants(m_Session);
    std::deque<std::string> recent;
    m_Session.Log().KeepQuiet(kLinesRecalled);
    const auto start = std::chrono::steady_clock::now();
    // Found once between two gestures, for the check of the one and the choice of the next.
    std::vector<Touchable> spots = RandomGestures::Touchables();

    for (int number = 1; number <= gestures; ++number) {
        try {
            // A service that has just come back may still answer a request from before.
            const std::set<OutsideService> wasDown = hand.Down();
            const RandomGestures::Played played = hand.PlayOne(spots);
            // Noted before the checks, so a gesture that breaks a rule is the last one listed; one
            // that throws while it is played is not listed.
            recent.push_back(played.what);
            if (recent.size() > kGesturesRecalled) recent.pop_front();
            if (played.relaunched) invariants.Forget();
            for (const Excuse& excuse : kExcuses) {
                const bool isDown = wasDown.contains(excuse.service) || hand.Down().contains(excuse.service);
                // Must come before FirstError, or an expected failure would end the run.
                if (isDown) m_Session.Log().TakeErrors(excuse.error);
            }
            if (const auto error = m_Session.Log().FirstError()) throw std::runtime_error("logged: " + *error);
            spots = RandomGestures::Touchables();
            invariants.Check(spots);
        } catch (const std::exception& error) {
            std::string history;
            for (const std::string& each : recent) history += "\n  " + each;
            std::string lines;
            for (const std::string& each : m_Session.Log().Messages()) lines += "\n  " + each;
            throw std::runtime_error(
                fmt::format("monkey: seed {}, gesture {}: {}\nThe last gestures:{}\nThe last lines of the log:{}",
                            m_Seed, number, error.what(), history, lines));
        }
        if (number % kReportEvery == 0) {
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            fmt::print("monkey: {} gestures in {:.0f} s, {:.0f} a second\n", number, elapsed.count(),
                       number / elapsed.count());
            // Shows progress at once even where the output goes to a pipe or a file and is
            // buffered.
            std::fflush(stdout);
        }
    }
}

}  // namespace Playtest::Monkey

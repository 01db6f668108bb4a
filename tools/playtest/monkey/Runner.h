#pragma once

#include <cstddef>
#include <cstdint>

namespace Playtest {
class Session;
}

namespace Playtest::Monkey {

/// Plays random gestures on a game and checks it after each one. The first breach, error in the log or exception
/// ends the run with a `std::runtime_error` that gives the seed and the gesture's number, so that the same run can be
/// played again up to that gesture.
class Runner {
public:
    /// Between two lines of progress.
    static constexpr int kReportEvery = 10'000;
    /// The gestures before a failure that its report lists.
    static constexpr int kGesturesRecalled = 8;
    /// The lines of the log before a failure that its report lists.
    static constexpr size_t kLinesRecalled = 20;

    Runner(Session& session, uint64_t seed) : m_Session(session), m_Seed(seed) {}

    void Play(int gestures);

private:
    Session& m_Session;
    uint64_t m_Seed;
};

}  // namespace Playtest::Monkey

#pragma once

#include <string_view>

namespace Bench {

/// Seconds of real time.
struct LaunchTimes {
    /// From the start of the process until a frame has been drawn.
    double firstFrame = 0;
    /// From the beginning of that frame until the loader's overlay is gone from the board.
    double untilBoard = 0;
};

/// Launches a new install the way the real program does, but in a window that is only memory. It takes a process of its
/// own, in which no library is loaded and no driver started yet: this program again, with `kLaunchOption`.
LaunchTimes TimeLaunch();

inline constexpr std::string_view kLaunchOption = "--launch";
/// All that the other process does. Gives its exit code.
int PlayTimedLaunch();

}  // namespace Bench

#pragma once

#include <cstdint>
#include <functional>

namespace Bench {

/// The processor time that one call of `work` takes, in milliseconds, averaged over enough calls to be steady.
/// Time that the machine gives to other programs does not count.
double CpuMilliseconds(const std::function<void()>& work);

/// The processor time that this thread has used, in milliseconds.
double ThreadCpuMilliseconds();

/// The processor time of each of `calls` calls of `work`, in milliseconds, below which this fraction of them lie.
double CpuMillisecondsAtPercentile(const std::function<void()>& work, int calls, double fraction);

/// The memory of this process that is in RAM now, in megabytes.
double ResidentMegabytes();

/// How often `work` calls `operator new` on this thread.
int64_t Allocations(const std::function<void()>& work);

}  // namespace Bench

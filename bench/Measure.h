#pragma once

#include <cstdint>
#include <functional>

namespace Bench {

/// The processor time that one call of `work` takes, in milliseconds, averaged over enough calls to be steady.
/// Time that the machine gives to other programs does not count.
double CpuMilliseconds(const std::function<void()>& work);

/// How often `work` calls `operator new` on this thread.
int64_t Allocations(const std::function<void()>& work);

}  // namespace Bench

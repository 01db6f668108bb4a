#pragma once

#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace ContentCheck {

/// What a check of a content folder found, and how much it read.
struct Verdict {
    /// Each with its file and line, in the order they were found.
    std::vector<std::string> breaches;
    size_t assets = 0;
    size_t trees = 0;
};

/// Loads all of a content folder in a run of its own, with a data folder that it throws away, and checks it against
/// every rule that the code relies on.
Verdict CheckContent(Engine::HostOptions options);

}  // namespace ContentCheck

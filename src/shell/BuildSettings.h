#pragma once

#include <array>
#include <string>

#include "engine/core/Runtime.h"
#include "events/Namespaces.h"

namespace Core {

/// What a build is told instead of the source holding it. A run that is given none has them all empty.
struct BuildSettings {
    static const BuildSettings& Get() { return Runtime::Get<BuildSettings>(); }
    static void Set(const BuildSettings& settings) { Runtime::Get<BuildSettings>() = settings; }

    std::string adAppKey;
    std::string adBannerUnit;
    std::string adInterstitialUnit;
    std::string adRewardedUnit;

    /// An empty one opens nothing.
    std::string sandboxPassPhrase;

    /// The content bucket of the remote asset catalogue.
    std::string stagingBucketId;
    std::string bucketUrl;

    /// The levels whose reaching is told to the attribution service, each with a token of its own.
    static constexpr std::array<int, 5> kAttributionLevels = {10, 20, 30, 40, 50};
    /// The token of each of those levels, in their order: six lower-case letters and digits, or empty to tell nothing.
    std::array<std::string, kAttributionLevels.size()> attributionTokens;

    bool loadsDebugScene = false;
};

}  // namespace Core

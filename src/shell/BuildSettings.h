#pragma once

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

    bool loadsDebugScene = false;
};

}  // namespace Core

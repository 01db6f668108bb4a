/*
 * Registers a local implementation under each of the seven service interfaces, so that callers
 * depend on the interface alone.
 */
#include "engine/services/LocalServices.h"

#include "engine/content/ContentFolder.h"
#include "engine/device/Application.h"
#include "engine/services/LocalAds.h"
#include "engine/services/LocalAssetCatalogue.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/LocalReporting.h"

namespace Engine {

void ProvideLocalServices() {
    Runtime::Provide<AdService>(std::make_unique<LocalAds>());
    Runtime::Provide<AnalyticsService>(std::make_unique<LocalAnalytics>());
    Runtime::Provide<CrashService>(std::make_unique<LocalCrashService>());
    Runtime::Provide<AttributionService>(std::make_unique<LocalAttribution>());
    Runtime::Provide<SocialService>(std::make_unique<LocalSocial>());
    // This constructor reads its files at once, so both folders must be known by now. A faulty
    // file in the content throws from here, before the asset catalogue is provided.
    Runtime::Provide<RemoteConfig>(
        std::make_unique<LocalRemoteConfig>(ContentFolder::Get().Authored(), Application::PersistentDataPath()));
    Runtime::Provide<AssetCatalogue>(std::make_unique<LocalAssetCatalogue>());
}

}  // namespace Engine

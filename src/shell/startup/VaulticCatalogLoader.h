#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneBehaviour.h"
#include "engine/services/AssetCatalogue.h"
#include "events/Namespaces.h"

namespace AssetManagement {

/// Starts the remote asset catalogue. Nothing waits for that: a failure shows when a room is loaded.
class VaulticCatalogLoader final : public SceneBehaviour {
public:
    /// Static, because the answer may come after this behaviour's scene has gone.
    static void OnInitialized(AsyncStatus /*status*/) { Log::Message("Vaultics initialized asynchronously."); }

private:
    void OnCreate() override { AssetCatalogue::Get().Initialize(Bind<&OnInitialized>()); }
};

}  // namespace AssetManagement

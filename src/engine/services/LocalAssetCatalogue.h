#pragma once

#include <memory>
#include <vector>

#include "engine/services/AssetCatalogue.h"

namespace Engine {

/// Serves the content folder, so nothing is ever left to download. It answers in the next frame, and with `Failed`
/// during an outage or while the internet is unreachable.
class LocalAssetCatalogue final : public AssetCatalogue, public std::enable_shared_from_this<LocalAssetCatalogue> {
public:
    void Initialize(Callback<void(AsyncStatus)> onDone) override;
    void Release(const AssetAddress& address) override;
    void GetDownloadSize(const AssetAddress& address, Callback<void(AsyncStatus, int64_t)> onDone) override;
    void DownloadDependencies(const AssetAddress& address, Callback<void(AsyncStatus)> onDone) override;

private:
    struct Held {
        AssetAddress address;
        Ref<Asset> asset;
    };

    void LoadAsset(const AssetAddress& address, OnLoaded<Asset> onDone) override;
    Ref<Asset> LoadedAsset(const AssetAddress& address) const override;
    Ref<Asset> Hold(const AssetAddress& address);
    void FreeReleased();

    std::vector<Held> m_Held;
    int m_PendingLoads = 0;
    bool m_HasReleased = false;
};

}  // namespace Engine

/*
 * Keeps a list of leased assets and answers requests from the main thread queue. A load counts as
 * pending until its turn comes, when `Hold` reuses or leases the asset. `Release` drops the entry
 * at once but leaves the unloading to `FreeReleased`, which waits while loads are pending.
 */
#include "engine/services/LocalAssetCatalogue.h"

#include <algorithm>
#include <utility>

#include "engine/services/Outages.h"
#include "engine/tasks/MainThreadQueue.h"

namespace Engine {
namespace {

bool IsWithinReach() {
    return !Outages::IsOutOfReach(OutsideService::AssetCatalogue);
}

AsyncStatus StatusOf(bool succeeded) {
    return succeeded ? AsyncStatus::Succeeded : AsyncStatus::Failed;
}

template <class... Result>
void AnswerLater(Callback<void(AsyncStatus, Result...)> onDone, Result... result) {
    // The connection is checked when the queue gets here, not when the request was made.
    MainThreadQueue::Get().Post({Owner::None(), [=] { onDone(StatusOf(IsWithinReach()), result...); }});
}

}  // namespace

void LocalAssetCatalogue::Initialize(Callback<void(AsyncStatus)> onDone) {
    AnswerLater(std::move(onDone));
}

void LocalAssetCatalogue::GetDownloadSize(const AssetAddress&, Callback<void(AsyncStatus, int64_t)> onDone) {
    AnswerLater(std::move(onDone), int64_t{0});
}

void LocalAssetCatalogue::DownloadDependencies(const AssetAddress&, Callback<void(AsyncStatus)> onDone) {
    AnswerLater(std::move(onDone));
}

void LocalAssetCatalogue::Release(const AssetAddress& address) {
    const auto held = std::ranges::find(m_Held, address, &Held::address);
    if (held == m_Held.end()) return;
    Resources::Release(held->asset);
    m_Held.erase(held);
    m_HasReleased = true;
    MainThreadQueue::Get().Post(Bind<&LocalAssetCatalogue::FreeReleased>(this));
}

void LocalAssetCatalogue::LoadAsset(const AssetAddress& address, OnLoaded<Asset> onDone) {
    const auto finish = [this, address, onDone] {
        --m_PendingLoads;
        const Ref<Asset> asset = Hold(address);
        // After a failed load the released assets stay in memory and `m_HasReleased` stays set, so
        // a later successful load can still free them.
        if (asset) FreeReleased();
        onDone(StatusOf(asset != nullptr), asset);
    };
    ++m_PendingLoads;
    MainThreadQueue::Get().Post({this, finish});
}

Ref<Asset> LocalAssetCatalogue::LoadedAsset(const AssetAddress& address) const {
    const auto held = std::ranges::find(m_Held, address, &Held::address);
    return held != m_Held.end() ? held->asset : nullptr;
}

Ref<Asset> LocalAssetCatalogue::Hold(const AssetAddress& address) {
    // Takes no second lease, so one `Release` is enough after many loads. An asset already held
    // also loads while the catalogue is out of reach.
    if (const Ref<Asset> loaded = LoadedAsset(address)) return loaded;
    const Ref<Asset> asset = IsWithinReach() ? address.Lease() : nullptr;
    if (asset) m_Held.push_back({address, asset});
    return asset;
}

void LocalAssetCatalogue::FreeReleased() {
    // The count is tested first, so the flag is not used up while a load is pending.
    if (m_PendingLoads == 0 && std::exchange(m_HasReleased, false)) Resources::UnloadUnused();
}

}  // namespace Engine

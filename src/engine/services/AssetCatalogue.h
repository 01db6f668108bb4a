#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Callback.h"
#include "engine/core/Runtime.h"
#include "engine/services/AssetReference.h"

namespace Engine {

enum class AsyncStatus { Succeeded, Failed };

/// The assets that are fetched when they are needed and given back afterwards. Every request is answered in a later
/// frame, through its callback alone: there is no handle to release.
class AssetCatalogue {
public:
    template <class T>
    using OnLoaded = Callback<void(AsyncStatus, Ref<T>)>;

    virtual ~AssetCatalogue() = default;
    static AssetCatalogue& Get() { return Runtime::Get<AssetCatalogue>(); }

    /// Other requests need not wait for it.
    virtual void Initialize(Callback<void(AsyncStatus)> onDone) = 0;

    /// The catalogue holds the asset until one `Release`, however often it was loaded.
    template <class T>
    void Load(const AssetReference<T>& reference, std::type_identity_t<OnLoaded<T>> onDone) {
        const auto narrow = [onDone](AsyncStatus status, Ref<Asset> asset) { onDone(status, asset.As<T>()); };
        LoadAsset(reference, {Owner::None(), narrow});
    }

    /// The asset if it has been loaded and not released, else none.
    template <class T>
    Ref<T> Loaded(const AssetReference<T>& reference) const {
        return LoadedAsset(reference).template As<T>();
    }

    /// Frees the asset and all that only it needed, but not within this frame. When a load is asked for in the same
    /// frame, it lasts until a load succeeds, so that what is on screen keeps its pictures until it can be replaced.
    virtual void Release(const AssetAddress& address) = 0;

    /// Answers with the bytes that a load would have to download first.
    virtual void GetDownloadSize(const AssetAddress& address, Callback<void(AsyncStatus, int64_t)> onDone) = 0;
    virtual void DownloadDependencies(const AssetAddress& address, Callback<void(AsyncStatus)> onDone) = 0;

private:
    virtual void LoadAsset(const AssetAddress& address, OnLoaded<Asset> onDone) = 0;
    virtual Ref<Asset> LoadedAsset(const AssetAddress& address) const = 0;
};

}  // namespace Engine

#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"

namespace Engine {

/// Loads assets by path, once each, and owns them.
///
/// What code or a scene has asked for stays for the run. What was only leased, and what only leased assets refer to,
/// can be unloaded again.
class Resources {
public:
    /// The asset of T's kind at this path; none when there is none or it is no T.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Cast<T>(Get().Fetch(KindOf<T>(), path, Claim::Keep));
    }

    /// Every data asset in a folder, and below it, that is a T.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> assets;
        for (const std::string& path : DataAsset::PathsIn(folder)) {
            if (T* asset = Cast<T>(Load<DataAsset>(path).Get())) assets.emplace_back(asset);
        }
        return assets;
    }

    /// Like `Load`, but the asset is needed only until a matching `Release`.
    template <class T>
    static Ref<T> Lease(std::string_view path) {
        Asset* asset = Get().Fetch(KindOf<T>(), path, Claim::Lease);
        if (!Cast<T>(asset)) Release(asset);
        return Cast<T>(asset);
    }
    static void Release(Ref<Asset> asset);

    /// Destroys, at the end of the frame, every loaded asset that nothing needs any more.
    static void UnloadUnused();

    /// Takes an asset that has no file. It lasts until it is destroyed.
    template <std::derived_from<Asset> T>
    static T& Add(std::unique_ptr<T> asset) {
        return static_cast<T&>(Get().Take(std::move(asset)));
    }

    template <std::derived_from<Asset> T, class... Args>
    static T& Create(Args&&... args) {
        return Add(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// Every T that is in memory, oldest first.
    template <class T>
    static std::vector<Ref<T>> FindLoaded() {
        std::vector<Ref<T>> assets;
        for (const auto& entry : Get().m_Entries) {
            if (T* asset = Cast<T>(entry->asset.get())) assets.emplace_back(asset);
        }
        return assets;
    }

    static Resources& Get();

    /// The rest of a load, put off until the asset can be found by its path so that assets can refer to each other.
    struct Finish {
        std::function<void()> readFields;
        /// Runs when all assets of the same load have their fields.
        std::function<void()> validate;
    };
    /// For use in a kind's `Load`.
    void FinishLater(Finish finish);

private:
    friend class Asset;

    enum class Claim { Keep, Lease };

    struct Kind {
        std::type_index id;
        std::unique_ptr<Asset> (*load)(std::string_view path);
    };

    struct Entry {
        std::unique_ptr<Asset> asset;
        /// The assets that were asked for while this one was loading.
        std::vector<Ref<Asset>> dependencies;
        Finish finish;
        bool isKept = false;
        bool isAnnounced = false;
        int leases = 0;
    };

    template <class T>
    static Kind KindOf() {
        return {typeid(T::Load("")), [](std::string_view path) -> std::unique_ptr<Asset> { return T::Load(path); }};
    }

    Asset* Fetch(const Kind& kind, std::string_view path, Claim claim);
    Entry* Open(const Kind& kind, std::string_view path);
    Entry* OpenAndFinish(const Kind& kind, std::string_view path);
    Asset& Take(std::unique_ptr<Asset> asset);
    static void Announce(Entry& entry);
    Entry* EntryOf(Ref<Asset> asset) const;
    void Remove(const Asset& asset);

    std::vector<std::unique_ptr<Entry>> m_Entries;
    std::map<std::pair<std::type_index, std::string>, Entry*> m_ByPath;
    /// The entry whose file is being read, if any.
    Entry* m_Loading = nullptr;
};

}  // namespace Engine

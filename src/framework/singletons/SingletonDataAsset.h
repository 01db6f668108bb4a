#pragma once

#include <string_view>

#include "engine/content/Resources.h"
#include "engine/core/ClassName.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Singletons {

/// Finds a data asset among those that are loaded, without remembering it.
class SingletonDataAsset {
public:
    template <class T>
    static Ref<T> GetInstance() {
        const std::vector<Ref<T>> loaded = Resources::FindLoaded<T>();
        return loaded.empty() ? nullptr : loaded.front();
    }
};

/// The base of a data asset T of which the game has one.
template <class T>
class SingletonDataAssetOf : public DataAsset {
public:
    /// Throws `MissingReferenceError` while no T is loaded.
    static T& Instance() {
        Ref<T>& instance = Runtime::Get<Registration>().instance;
        if (!instance) instance = SingletonDataAsset::GetInstance<T>();
        if (instance) return *instance;
        throw MissingReferenceError(
            fmt::format("No instance of type {} is present in the project.", FullClassName(typeid(T))));
    }

    static Ref<T> Find(std::string_view name) {
        for (const Ref<T> asset : Resources::FindLoaded<T>()) {
            if (asset->Name() == name) return asset;
        }
        return nullptr;
    }

private:
    struct Registration {
        Ref<T> instance;
    };
};

}  // namespace OrrinCommon::inline Singletons

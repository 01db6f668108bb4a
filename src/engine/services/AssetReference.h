#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/Codec.h"

namespace Engine {

/// What the `AssetCatalogue` knows an asset by, whatever its class.
class AssetAddress {
public:
    /// The asset's path; empty when it names none.
    const std::string& Key() const { return m_Key; }

    /// For a catalogue: loads the asset from the content, until a matching `Resources::Release`.
    Ref<Asset> Lease() const { return m_Lease(m_Key); }

    friend bool operator==(const AssetAddress&, const AssetAddress&) = default;

protected:
    using LeaseFunction = Ref<Asset> (*)(std::string_view path);

    AssetAddress(std::string key, LeaseFunction lease) : m_Key(std::move(key)), m_Lease(lease) {}

private:
    std::string m_Key;
    LeaseFunction m_Lease;
};

/// An authored field that names a data asset or a sprite without loading it. It is written as the asset's path, and
/// content that names no T is refused.
template <class T>
class AssetReference : public AssetAddress {
public:
    AssetReference() : AssetReference(std::string()) {}
    explicit AssetReference(std::string key) : AssetAddress(std::move(key), &LeaseAs) {}

private:
    static Ref<Asset> LeaseAs(std::string_view path) { return Resources::Lease<T>(path); }
};

template <class T>
struct Codec<AssetReference<T>> : PlainCodec<AssetReference<T>> {
    static void Read(const ContentValue& value, AssetReference<T>& out) {
        out = AssetReference<T>(value.IsNull() ? "" : value.Text("the path of an asset"));
        if (!value.IsNull() && !Exists(out.Key())) FailMissingAsset(value, typeid(T));
    }

private:
    static bool Exists(std::string_view path) {
        if constexpr (std::derived_from<T, DataAsset>) {
            const Type* type = DataAsset::TypeAt(path);
            return type && type->IsA(typeid(T));
        } else {
            return T::Exists(path);
        }
    }
};

}  // namespace Engine

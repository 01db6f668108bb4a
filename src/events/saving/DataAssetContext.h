#pragma once

#include "engine/core/Ref.h"
#include "events/saving/AssetSerializationData.h"
#include "events/saving/SerializationContext.h"

namespace Serialization {

/// An authored save as a context. What is written to one that is not read-only lasts for the run.
class DataAssetContext final : public SerializationContext {
public:
    /// Throws when there is no such asset, or a faulty one.
    explicit DataAssetContext(std::string_view path);

    bool IsReadOnly() const override { return m_Data->IsReadOnly(); }
    bool Contains(std::string_view key) const override;
    void Clear() override;
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void Push() override {}

private:
    Ref<AssetSerializationData> m_Data;
};

}  // namespace Serialization

#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "events/saving/SerializationContext.h"

namespace Serialization {

/// Several contexts as one. The first that has a key answers for it, and every change goes to all of them.
class PrioritySerializationContext final : public SerializationContext {
public:
    explicit PrioritySerializationContext(std::vector<std::unique_ptr<SerializationContext>> subContexts)
        : m_SubContexts(std::move(subContexts)) {}

    bool IsReadOnly() const override { return false; }
    bool Contains(std::string_view key) const override;
    void Clear() override;
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void Push() override;

private:
    const SerializationContext* FirstWith(std::string_view key) const;

    std::vector<std::unique_ptr<SerializationContext>> m_SubContexts;
};

}  // namespace Serialization

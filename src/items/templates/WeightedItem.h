#pragma once

#include <memory>

#include "items/instance/ItemInstance.h"

namespace BoardManagement {

/// An entry of a drop table. It writes only its members, into an object that the table has opened.
struct WeightedItem final : IJsonSerializable {
    void Serialize(JsonWriter& writer) const override;
    void Deserialize(const JsonValue& object) override;

    float weight = 1;
    /// A prototype. One that was authored or read is never null.
    std::shared_ptr<ItemInstance> item;
};

}  // namespace BoardManagement

/// `{item: Items/Coffee/Bean, weight: 3}`, or only the template's path for a weight of 1.
template <>
struct Engine::Codec<BoardManagement::WeightedItem> {
    static void Read(const ContentValue& value, BoardManagement::WeightedItem& out);
    static void Copy(const BoardManagement::WeightedItem& from, BoardManagement::WeightedItem& to, const Remap& remap);
};

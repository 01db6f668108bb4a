/*
 * Reads, writes and copies one weighted entry of a drop table, as JSON for saves and as content
 * for authored tables.
 */
#include "items/templates/WeightedItem.h"

#include "engine/content/Codec.h"

namespace BoardManagement {

void WeightedItem::Serialize(JsonWriter& writer) const {
    writer.Member("weight", weight);
    writer.Name("item");
    JsonSerialization::Write(writer, item);
}

void WeightedItem::Deserialize(const JsonValue& object) {
    object.ReadMember("weight", weight);
    // The item is required, and it is found by name.
    JsonSerialization::Read(object.Require("item"), item);
}

}  // namespace BoardManagement

namespace Engine {

using BoardManagement::ItemInstance;
using BoardManagement::WeightedItem;

void Codec<WeightedItem>::Read(const ContentValue& value, WeightedItem& out) {
    out.item = std::make_shared<ItemInstance>();
    // A bare path fills the item alone and returns, so a fresh entry keeps its weight of 1.
    if (value.IsScalar()) return value.ReadInto(*out.item);

    value.AllowOnly({"item", "weight"});
    value.Require("item").ReadInto(*out.item);
    // Without a weight, out.weight stays as it was.
    if (const auto weight = value.Find("weight")) weight->ReadInto(out.weight);
}

void Codec<WeightedItem>::Copy(const WeightedItem& from, WeightedItem& to, const Remap& remap) {
    to.weight = from.weight;
    Codec<std::shared_ptr<ItemInstance>>::Copy(from.item, to.item, remap);
}

}  // namespace Engine

// The two forms in which an item is written down: the record that saves hold, and the prototype that authors write.

#include <string_view>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "items/components/ComponentCollectionConverter.h"
#include "items/database/RuntimeDatabase.h"
#include "items/instance/ItemInstance.h"

namespace {

// The authored form names its template by path under `template`, the saved record by number under
// `m_TemplateId`. Both list their components under the same name.
constexpr std::string_view kTemplate = "template";
constexpr std::string_view kTemplateId = "m_TemplateId";
constexpr std::string_view kComponents = "m_InstanceComponents";
// Written for an item without a template. `Deserialize` takes any negative id that way.
constexpr int kNoTemplate = -1;

}  // namespace

namespace BoardManagement::inline Core {

void ItemInstance::Serialize(JsonWriter& writer) const {
    writer.BeginObject();
    writer.Member(kTemplateId, Template() ? Template()->id : kNoTemplate);
    writer.Name(kComponents);
    writer.BeginArray();
    for (const auto& component : m_Components) {
        // A component left out here does not come back on loading by itself: an item marked as
        // deserialized takes nothing from its template.
        if (!component->CanBeSerialized()) continue;
        writer.BeginObject();
        // The tag and the component's own members share one object, so a component's `Serialize`
        // writes members and does not open an object itself.
        writer.Member(JsonValue::kTypeTag, component->GetTypeName());
        component->Serialize(writer);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
}

void ItemInstance::Deserialize(const JsonValue& object) {
    const int id = object.Require(kTemplateId).As<int>();
    m_Components = ComponentCollectionConverter::Read(object.Require(kComponents));
    m_Template = id < 0 ? nullptr : AssetManagement::RuntimeDatabase::Instance()->FindItemTemplate(id);
    // A negative id is a valid record without a template, but an id that the database does not
    // know is an error, so the item is not read as one that has none.
    if (id >= 0 && !m_Template) throw JsonError(fmt::format("There is no item template {}", id));
}

}  // namespace BoardManagement::inline Core

namespace Engine {

using BoardManagement::ItemInstance;

void Codec<ItemInstance>::Read(const ContentValue& value, ItemInstance& out) {
    if (value.IsMap()) value.AllowOnly({kTemplate, kComponents});
    const ContentValue path = value.IsMap() ? value.Require(kTemplate) : value;
    // Either form must end in a single value here, so a list or a nested map in place of the path
    // is refused.
    if (!path.IsScalar()) path.FailExpecting("the path of an item template");
    path.ReadInto(out.m_Template);
    if (const auto components = value.Find(kComponents)) components->ReadInto(out.m_Components);
}

// Both prototypes then refer to the same template, while the components are left to the
// collection's own codec. The slot and the state of `to` are not touched.
void Codec<ItemInstance>::Copy(const ItemInstance& from, ItemInstance& to, const Remap& remap) {
    to.m_Template = from.m_Template;
    Codec<BoardManagement::ComponentCollection>::Copy(from.m_Components, to.m_Components, remap);
}

}  // namespace Engine

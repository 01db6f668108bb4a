/*
 * Describes an item template to content and answers questions about it from its components. Chain
 * and level are not stored here: both are read through the template's ChainMember at each call. A
 * private copy comes from Instantiate plus the one value that is not described.
 */
#include "items/templates/ItemTemplate.h"

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/core/Errors.h"
#include "engine/scene/Instantiate.h"
#include "framework/helpers/StringExtensions.h"
#include "items/components/ChainMember.h"

namespace BoardManagement {
namespace {

// Turns a missing membership into an exception that names the item, so Chain and Level can read
// the member without a check.
const ChainMember& MembershipOf(const ItemTemplate& item) {
    if (const auto member = item.GetComponent<ChainMember>()) return *member;
    throw MissingReferenceError(fmt::format("Item {} is not a chain member", item.visibleName));
}

}  // namespace

void ItemTemplate::Describe(TypeInfo<ItemTemplate>& type) {
    using Shown = ItemDesigner::ShowInDesignerAttribute;
    type.Field("id", &ItemTemplate::id).Add(Shown{"Id"});
    type.Field("visibleName", &ItemTemplate::visibleName)
        .Add(Shown{"Visible Name", "The name visible to the end user"});
    type.Field("OverrideDescription", &ItemTemplate::OverrideDescription).Add(Shown{"Override Description"});
    type.Field("visibleDescription", &ItemTemplate::visibleDescription)
        .Add(Shown{"Visible Description", "The description visible to the end user"});
    type.Field("m_Components", &ItemTemplate::m_Components).Add(Shown{});
}

void ItemTemplate::OnValidate() {
    for (const auto& component : m_Components) component->OnValidate();
}

Ref<ItemChain> ItemTemplate::Chain() const {
    return MembershipOf(*this).chain;
}

int ItemTemplate::Level() const {
    return MembershipOf(*this).level;
}

// One of the three is enough to bar an item: a collectable that is no source still cannot be
// ordered.
bool ItemTemplate::IsOrderable() const {
    return !IsSource() && !HasComponent<ICollectable>() && !HasComponent<IUnorderableBooster>();
}

std::string ItemTemplate::Identifier() const {
    return StringExtensions::Simplify(Name());
}

ItemTemplate& ItemTemplate::MakePrivateCopy() const {
    ItemTemplate& copy = Instantiate(*this);
    // Set by hand because Describe does not list it: a copy of a chain's last item has to report
    // the top level too.
    copy.isMaxLevel = isMaxLevel;
    return copy;
}

}  // namespace BoardManagement

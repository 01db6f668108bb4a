/*
 * Lets an item in a chain decide whether another may be merged into it, and adds its level and a
 * hint to its description. Both work through listeners that are added and removed together, and
 * both read the chain and level that content sets or a template fills in.
 */
#include "items/components/ChainMember.h"

#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "items/instance/IItemSlot.h"
#include "items/instance/ItemInstance.h"

namespace BoardManagement::inline Components {

void ChainMember::Describe(TypeInfo<ChainMember>& type) {
    using Shown = ItemDesigner::ShowInDesignerAttribute;
    type.Field("chain", &ChainMember::chain)
        .Add(Shown{.name = "Item Chain", .tooltip = "Item chain that contains this item", .notifyOnChange = true});
    type.Field("level", &ChainMember::level).Add(Shown{"Level", "Level of this item in the item chain"});
}

void ChainMember::OnValidate() const {
    if (!chain) throw std::invalid_argument("its ChainMember needs a chain");
    if (level < 1) throw std::invalid_argument("levels are counted from 1");
}

void ChainMember::FillTemplateParameters(ItemComponent& other) const {
    auto& member = As<ChainMember>(other);
    // The chain itself is shared, and only the reference to it is copied.
    member.chain = chain;
    member.level = level;
}

void ChainMember::GetEventListeners(EventListenerCollection& listeners) {
    listeners.AddListener(Bind<&ChainMember::OnMerge>(this));
    // The priorities place the level before the hint, with room for other listeners' text between
    // them.
    listeners.AddListener(Bind<&ChainMember::DescribeLevel>(this), Priority::High);
    listeners.AddListener(Bind<&ChainMember::DescribeNextStep>(this), Priority::VeryLow);
}

void ChainMember::RemoveEventListeners(EventListenerCollection& listeners) {
    listeners.RemoveListener(Bind<&ChainMember::OnMerge>(this));
    listeners.RemoveListener(Bind<&ChainMember::DescribeLevel>(this));
    listeners.RemoveListener(Bind<&ChainMember::DescribeNextStep>(this));
}

void ChainMember::OnMerge(MergeEvent& evt) const {
    // Refusal is the starting point, so every early return below leaves the merge canceled.
    evt.result = EventResult::Canceled;
    const std::shared_ptr<ItemInstance> dragged = evt.sourceSlot.As<IItemSlot>()->GetItem();
    if (!dragged) return;

    const auto member = dragged->GetComponent<ChainMember>();
    if (!member) {
        Log::Message("Merge request canceled because no chain member component in source item instance");
        return evt.Consume();
    }
    if (dragged->Template()->isMaxLevel) return evt.Consume();
    // A level 2 item merges with a level 2 item of the same chain, but not with a level 3 one. A
    // mismatch stays canceled without consuming the event, unlike the two cases above.
    if (member->chain == chain && member->level == level) evt.result = EventResult::Success;
}

void ChainMember::DescribeLevel(GetDescriptionTextEvent& evt) const {
    if (IsAtTop()) {
        *evt.StringBuilder += "Max Level. ";
    } else {
        fmt::format_to(std::back_inserter(*evt.StringBuilder), "Level {}. ", level);
    }
}

void ChainMember::DescribeNextStep(GetDescriptionTextEvent& evt) const {
    if (!IsAtTop()) *evt.StringBuilder += "Merge to create next level!";
}

// With a maximum of 5, level 4 still gets the hint, while level 5 or anything higher counts as the
// top.
bool ChainMember::IsAtTop() const {
    return level >= Item()->ChainMaxLevel();
}

}  // namespace BoardManagement::inline Components

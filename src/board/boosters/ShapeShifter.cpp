/*
 * Schedules the replacement item from the component's own teardown: `Dispose` checks how the item
 * went, hands the slot and the template to a delayed callback, and that callback checks the slot
 * again before it creates anything.
 */
#include "board/boosters/ShapeShifter.h"

#include <memory>
#include <stdexcept>

#include "board/core/BoardSlot.h"
#include "engine/content/TypeInfo.h"
#include "events/bus/GlobalEventManager.h"
#include "framework/steps/Conditional.h"
#include "items/instance/ItemManager.h"
#include "items/templates/DesignerMarks.h"

namespace BoardManagement::inline Components {

void ShapeShifter::Describe(TypeInfo<ShapeShifter>& type) {
    type.Field("targetTemplate", &ShapeShifter::targetTemplate)
        .Add(ItemDesigner::ShowInDesignerAttribute{"Converts Into", "Upon being destroyed, this item will be spawned"});
}

void ShapeShifter::OnValidate() const {
    if (!targetTemplate) throw std::invalid_argument("a shape shifter names the item that it turns into");
}

void ShapeShifter::FillTemplateParameters(ItemComponent& other) const {
    As<ShapeShifter>(other).targetTemplate = targetTemplate;
}

void ShapeShifter::Dispose() {
    const auto item = Item();
    const Ref<BoardSlot> slot = item->GetSlot();
    // A teardown without destruction, off the main board or after `DisableDestroyActions` spawns
    // nothing. The slot must be known as well, since it is where the new item goes.
    if (item->IsDestroyed() && item->EventChannel() == Channel::kBoard && !m_Disabled && slot && targetTemplate) {
        // Owned by nobody: the item and this component are gone by then.
        Conditional::WaitFrames(kDelayFrames)
            .Do({Owner::None(), [slot, shifted = std::weak_ptr(item), target = targetTemplate] {
                     if (!slot || !target) return;
                     const auto standing = slot->GetItem();
                     // The destroyed item itself may still stand on the slot and does not block
                     // the replacement. Once it has been freed, `lock()` gives null, so whatever
                     // stands there counts as another item.
                     if (standing && standing != shifted.lock()) return;
                     ItemManager::CreateItem(slot, target);
                 }});
    }
    ItemComponent::Dispose();
}

}  // namespace BoardManagement::inline Components

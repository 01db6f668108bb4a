/*
 * Trades layers with the board through events on the channel of the item's slot. Without a slot
 * there is no channel, so `Create` does nothing and `Remove` merely forgets the layer.
 */
#include "board/components/OverlayLayer.h"

#include <stdexcept>
#include <utility>

#include "board/core/BoardSlot.h"
#include "engine/core/Log.h"

namespace BoardManagement::inline Components {

void OverlayLayer::Create(const ItemComponent& owner, const Request& request) {
    const std::shared_ptr<ItemInstance> item = owner.Item();
    const Ref<BoardSlot> slot = item->GetSlot();
    // Nothing is logged here, and `Update` still reports Requested, so callers have to check
    // `Layer`.
    if (!slot) return;
    const auto evt = CreateGraphicEvent::Get(item, request.sprite, request.sortingOrder, request.isDynamic,
                                             request.size, request.offset)
                         .SendGlobal(slot->EventChannel());
    if (evt->result == EventResult::Success && evt->GraphicLayer) {
        m_Layer = evt->GraphicLayer;
    } else {
        Log::Exception(std::runtime_error(request.failure));
    }
}

void OverlayLayer::Remove(const ItemComponent& owner) {
    // Cleared before the event goes out, so that a listener that comes back here finds no layer to
    // remove twice.
    const Ref<GraphicLayer> layer = std::exchange(m_Layer, nullptr);
    if (!layer) return;
    const std::shared_ptr<ItemInstance> item = owner.Item();
    if (const Ref<BoardSlot> slot = item->GetSlot()) {
        DestroyGraphicEvent::Get(item, layer).SendGlobal(slot->EventChannel());
    }
}

}  // namespace BoardManagement::inline Components

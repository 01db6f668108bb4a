#pragma once

#include <concepts>

#include "board/graphics/GraphicLayer.h"
#include "events/records/PresentationEvents.h"
#include "items/components/ItemComponent.h"
#include "items/instance/ItemInstance.h"

namespace BoardManagement::inline Components {

/// What a graphics update did to an overlay's layer.
enum class OverlayChange {
    None,
    /// A layer was asked for; `Layer` says whether the board gave one.
    Requested,
    Removed,
};

/// The one layer that a component draws over its item, kept by the rule that every overlay of the board follows. An
/// update that nobody has refused gives the component a layer if it has none; one that arrives refused, as while a box
/// covers the item, takes the layer away; and the component's disposal gives back what it has. So a component of
/// higher priority that refuses the item's graphics hides those of all that come after it.
class OverlayLayer {
public:
    /// What the board is asked for.
    struct Request {
        Ref<Sprite> sprite;
        int sortingOrder = GraphicLayer::kOverlay;
        bool isDynamic = false;
        /// In slots.
        Vec2 size{1};
        /// In half slots, from the item's middle.
        Vec2 offset{0};
        /// What is logged when the board gives none.
        const char* failure = "Create graphic not successful";
    };

    /// `describe` gives the `Request`, and is only called when a layer is to be made. When the board makes none, the
    /// failure is logged and the next update tries again.
    template <std::invocable Describe>
    OverlayChange Update(const UpdateGraphicsEvent& evt, const ItemComponent& owner, Describe&& describe) {
        const bool isRefused = evt.result == EventResult::Canceled;
        if (!m_Layer && !isRefused) {
            Create(owner, describe());
            return OverlayChange::Requested;
        }
        if (m_Layer && isRefused) {
            Remove(owner);
            return OverlayChange::Removed;
        }
        return OverlayChange::None;
    }

    /// Asks for a layer now, outside the rule, as for one that shows only at times. The failure is logged.
    void Create(const ItemComponent& owner, const Request& request);
    /// Gives the layer back, if there is one, and forgets it.
    void Remove(const ItemComponent& owner);

    /// None while there is none.
    Ref<GraphicLayer> Layer() const { return m_Layer; }

private:
    Ref<GraphicLayer> m_Layer;
};

}  // namespace BoardManagement::inline Components

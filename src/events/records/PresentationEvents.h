#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "events/bus/EventBaseOf.h"
#include "events/records/Payloads.h"

namespace BoardManagement::inline EventImplementations {

/// Has an item's components rebuild their look. `Canceled` tells the later ones that the item is covered.
struct UpdateGraphicsEvent final : EventBaseOf<UpdateGraphicsEvent> {};

/// Asks an item's components for its picture in the info panel.
struct GetDescriptionIconEvent final : EventBaseOf<GetDescriptionIconEvent> {
    /// Answer.
    Ref<Sprite> Icon;

    void Reset() {
        EventBase::Reset();
        Icon = nullptr;
    }
};

/// Has each of an item's components append its part of the description. One that writes all of it consumes.
struct GetDescriptionTextEvent final : EventBaseOf<GetDescriptionTextEvent> {
    std::string* StringBuilder = nullptr;
    /// Answer: the text counts time.
    bool RequiresContinuousUpdate = false;

    static auto Get(std::string& stringBuilder) {
        return GetPooledInternal<&GetDescriptionTextEvent::StringBuilder>(&stringBuilder);
    }

    void Reset() {
        EventBase::Reset();
        RequiresContinuousUpdate = false;
    }
};

/// Moves an item's timer on.
struct UpdateTimerEvent final : EventBaseOf<UpdateTimerEvent> {
    std::shared_ptr<ItemInstance> itemInstance;
    /// The share of the countdown that remains.
    float percentage = 0;

    static auto Get(std::shared_ptr<ItemInstance> itemInstance, float percentage) {
        return GetPooledInternal<&UpdateTimerEvent::itemInstance, &UpdateTimerEvent::percentage>(
            std::move(itemInstance), percentage);
    }
};

/// Where are this item's graphics?
struct RequestItemContentContainerEvent final : EventBaseOf<RequestItemContentContainerEvent> {
    std::shared_ptr<ItemInstance> instance;
    /// Answer, on `Success`.
    std::shared_ptr<ItemContainer> contentContainer;

    static auto Get(std::shared_ptr<ItemInstance> instance) {
        return GetPooledInternal<&RequestItemContentContainerEvent::instance>(std::move(instance));
    }
};

}  // namespace BoardManagement::inline EventImplementations

namespace BoardManagement {

/// Adds a layer to an item's graphics.
struct CreateGraphicEvent final : EventBaseOf<CreateGraphicEvent> {
    std::shared_ptr<ItemInstance> Item;
    Ref<Engine::Sprite> Sprite;
    int SortingOrder = 0;
    bool IsDynamic = false;
    Vec2 Size;
    Vec2 Offset;
    /// Answer, on `Success`.
    Ref<BoardManagement::GraphicLayer> GraphicLayer;

    static auto Get(std::shared_ptr<ItemInstance> item, Ref<Engine::Sprite> sprite, int sortingOrder, bool isDynamic,
                    Vec2 size = Vec2(1), Vec2 offset = Vec2(0)) {
        return GetPooledInternal<&CreateGraphicEvent::Item, &CreateGraphicEvent::Sprite,
                                 &CreateGraphicEvent::SortingOrder, &CreateGraphicEvent::IsDynamic,
                                 &CreateGraphicEvent::Size, &CreateGraphicEvent::Offset>(
            std::move(item), sprite, sortingOrder, isDynamic, size, offset);
    }
};

/// Removes a layer from an item's graphics.
struct DestroyGraphicEvent final : EventBaseOf<DestroyGraphicEvent> {
    std::shared_ptr<ItemInstance> Item;
    Ref<BoardManagement::GraphicLayer> GraphicLayer;

    static auto Get(std::shared_ptr<ItemInstance> item, Ref<BoardManagement::GraphicLayer> graphicLayer) {
        return GetPooledInternal<&DestroyGraphicEvent::Item, &DestroyGraphicEvent::GraphicLayer>(std::move(item),
                                                                                                 graphicLayer);
    }
};

/// Gives an item a timer.
struct CreateTimerEvent final : EventBaseOf<CreateTimerEvent> {
    std::shared_ptr<ItemInstance> itemInstance;
    float percentage = 0;
    bool showGraphic = false;

    static auto Get(std::shared_ptr<ItemInstance> itemInstance, float percentage, bool showGraphic) {
        return GetPooledInternal<&CreateTimerEvent::itemInstance, &CreateTimerEvent::percentage,
                                 &CreateTimerEvent::showGraphic>(std::move(itemInstance), percentage, showGraphic);
    }
};

/// Takes an item's timer away.
struct DestroyTimerEvent final : EventBaseOf<DestroyTimerEvent> {
    std::shared_ptr<ItemInstance> itemInstance;

    static auto Get(std::shared_ptr<ItemInstance> itemInstance) {
        return GetPooledInternal<&DestroyTimerEvent::itemInstance>(std::move(itemInstance));
    }
};

}  // namespace BoardManagement

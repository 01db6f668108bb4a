#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/core/ClassName.h"
#include "engine/core/Errors.h"
#include "events/accessors/ResourceType.h"
#include "events/bus/EventBaseOf.h"
#include "events/records/Payloads.h"

namespace UI {

/// What a popup is to show. Each popup has a record of its own.
struct IPopupContent {
    virtual ~IPopupContent() = default;
};

/// Closes the popup window.
struct PopupExitEvent final : EventBaseOf<PopupExitEvent> {
    static constexpr float kDefaultWaitTime = 0.7F;

    /// Seconds until it begins to close.
    float waitTime = kDefaultWaitTime;

    static auto Get(float waitTime = kDefaultWaitTime) {
        return GetPooledInternal<&PopupExitEvent::waitTime>(waitTime);
    }
};

}  // namespace UI

namespace UI::inline EventImplementations {

/// Where on the screen is a resource's counter?
struct GetResourceUITransform final : EventBaseOf<GetResourceUITransform> {
    ResourceType type = ResourceType::None;
    /// Answer. There is none for `None`.
    Ref<Transform> transform;

    static auto Get(ResourceType type) { return GetPooledInternal<&GetResourceUITransform::type>(type); }
};

}  // namespace UI::inline EventImplementations

namespace Shop::inline EventImplementations {

/// Opens the popup of class T, which only has to be declared.
template <class T>
struct ShowPopupEvent final : EventBaseOf<ShowPopupEvent<T>> {
    std::shared_ptr<const UI::IPopupContent> popupContent;

    using EventBaseOf<ShowPopupEvent>::Get;

    template <std::derived_from<UI::IPopupContent> Content>
    static auto Get(Content content) {
        auto evt = Get();
        evt->popupContent = std::make_shared<Content>(std::move(content));
        return evt;
    }

    /// Throws `InvalidCastError` when the sender gave anything else.
    template <class Content>
    const Content& ContentAs() const {
        if (const auto* content = dynamic_cast<const Content*>(popupContent.get())) return *content;
        throw InvalidCastError("The popup's content is no " + FullClassName(typeid(Content)));
    }
};

}  // namespace Shop::inline EventImplementations

/// Asks for one haptic pulse.
struct RaziduveGiveHapticEvent final : Events::EventBaseOf<RaziduveGiveHapticEvent> {
    float intensity = 0;
    float sharpness = 0;

    static auto Get(float intensity, float sharpness) {
        return GetPooledInternal<&RaziduveGiveHapticEvent::intensity, &RaziduveGiveHapticEvent::sharpness>(intensity,
                                                                                                           sharpness);
    }
};

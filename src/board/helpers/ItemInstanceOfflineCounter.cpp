/*
 * Adds a ring, a dimmed icon and slot saving to the base countdown, by sending events on the
 * item's channel. The item is held weakly and locked anew for each use, so once it has gone the
 * countdown itself still runs, but without any of these. One flag pairs each request for a ring
 * with one removal, however often starts, stops and resumes follow each other.
 */
#include "board/helpers/ItemInstanceOfflineCounter.h"

#include "board/components/IconRenderer.h"
#include "events/records/BoardEvents.h"
#include "events/records/PresentationEvents.h"
#include "items/instance/ItemInstance.h"

namespace BoardManagement::Helpers {

void ItemInstanceOfflineCounter::Initialize(const std::shared_ptr<ItemInstance>& item, int64_t rechargeTimeStep) {
    m_ItemInstance = item;
    // Interval and countdown are equal here, so unless the owner sets a longer countdown a single
    // interval covers it all.
    SetUpdateInterval(rechargeTimeStep);
    SetInitialCountdown(rechargeTimeStep);
}

float ItemInstanceOfflineCounter::GetPercentage() const {
    // Guards the division below. With 15000 left of 60000 the result is 0.25.
    if (InitialCountdown() <= 0) return 0;
    return Clamp01(static_cast<float>(RemainingTime()) / static_cast<float>(InitialCountdown()));
}

void ItemInstanceOfflineCounter::Update(int64_t elapsedMilliseconds) {
    // A listener or the completion may drop the owner's pointer during this call, so the counter
    // holds itself until the end.
    const auto keepAlive = shared_from_this();
    if (const std::shared_ptr<ItemInstance> item = m_ItemInstance.lock()) {
        UpdateTimerEvent::Get(item, GetPercentage()).SendGlobal(m_EventChannel);
        ForceSerializeBoardSlotEvent::Get(item->GetSlot(), false).SendGlobal(m_EventChannel);
    }
    OfflineCounter::Update(elapsedMilliseconds);
}

void ItemInstanceOfflineCounter::Start() {
    Start(InitialCountdown());
}

void ItemInstanceOfflineCounter::Start(int64_t remainingTime) {
    OfflineCounter::Start();
    // Set after the base start, so that this value is the one that stands, and before the ring,
    // whose event carries the share that remains.
    SetRemainingTime(remainingTime);
    ShowRing();
}

void ItemInstanceOfflineCounter::Stop() {
    RemoveRing();
    OfflineCounter::Stop();
}

void ItemInstanceOfflineCounter::Dispose() {
    OfflineCounter::Dispose();
    RemoveRing();
}

void ItemInstanceOfflineCounter::Complete() {
    // A disposed counter must not report completion to its owner.
    if (IsDisposed()) return;
    Stop();
    OfflineCounter::Complete();
}

void ItemInstanceOfflineCounter::AfterFirstNewSessionInvocation() {
    OfflineCounter::AfterFirstNewSessionInvocation();
    ShowRing();
}

void ItemInstanceOfflineCounter::ShowRing() {
    const std::shared_ptr<ItemInstance> item = m_ItemInstance.lock();
    if (!m_ShowGraphic || m_RingShown || !item) return;
    // Set before the event goes out, so a listener that leads back here does not ask for a second
    // ring.
    m_RingShown = true;
    CreateTimerEvent::Get(item, GetPercentage(), true).SendGlobal(m_EventChannel);
    SetIconColor(kDimmedIcon);
}

void ItemInstanceOfflineCounter::RemoveRing() {
    const std::shared_ptr<ItemInstance> item = m_ItemInstance.lock();
    if (!m_RingShown || !item) return;
    m_RingShown = false;
    DestroyTimerEvent::Get(item).SendGlobal(m_EventChannel);
    // The icon goes back to white, not to a remembered colour.
    SetIconColor(Color::White());
}

void ItemInstanceOfflineCounter::SetIconColor(const Color& color) const {
    const std::shared_ptr<ItemInstance> item = m_ItemInstance.lock();
    const auto renderer = item ? item->GetComponent<IconRenderer>() : nullptr;
    const Ref<GraphicLayer> icon = renderer ? renderer->GetGraphic() : nullptr;
    // Each link may be missing: an item without a renderer, a renderer without a layer, or a
    // graphic that is not an image. In those cases nothing is coloured.
    if (const Ref<Image> image = icon ? icon->Graphic().As<Image>() : nullptr) image->SetColor(color);
}

}  // namespace BoardManagement::Helpers

#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "events/records/Payloads.h"
#include "shell/time/OfflineCounter.h"

namespace BoardManagement::Helpers {

/// The countdown that an item's component runs on the game clock: it keeps the item's slot saved as it ticks, and can
/// show a ring over the item and dim its icon while it runs.
///
/// The owning component makes it with `std::make_shared`, keeps it for its whole life and reads its record into it.
/// Only the record outlives a launch, so the owner sets everything else again whenever its item is initialised.
class ItemInstanceOfflineCounter final : public TimeManagement::OfflineCounter {
public:
    /// The icon's colour while a ring is shown.
    static constexpr Color kDimmedIcon{0.75F, 0.75F, 0.75F, 0.95F};

    /// Ticks and counts down by `rechargeTimeStep`; an owner sets its own countdown after this.
    void Initialize(const std::shared_ptr<ItemInstance>& item, int64_t rechargeTimeStep);

    /// That of the item's slot, for the ring and the saving.
    int EventChannel() const { return m_EventChannel; }
    void SetEventChannel(int channel) { m_EventChannel = channel; }
    /// Whether a start or a resume shows the ring. It takes effect then.
    bool ShowGraphic() const { return m_ShowGraphic; }
    void SetShowGraphic(bool show) { m_ShowGraphic = show; }

    /// The share of the countdown that remains, from 0 to 1.
    float GetPercentage() const;

    void Update(int64_t elapsedMilliseconds) override;
    void Start() override;
    /// A fresh countdown of which this much is left, which the ring shows from the start.
    void Start(int64_t remainingTime);
    void Stop() override;
    void Dispose() override;
    /// Ends the countdown before the owner hears of it, so that the owner may start it again.
    void Complete() override;

protected:
    void AfterFirstNewSessionInvocation() override;

private:
    void ShowRing();
    void RemoveRing();
    /// The colour of the icon's image, if it has one.
    void SetIconColor(const Color& color) const;

    /// Weak, since the item owns the component that owns this.
    std::weak_ptr<ItemInstance> m_ItemInstance;
    int m_EventChannel = 0;
    bool m_ShowGraphic = false;
    /// Whether the ring has been asked for since it was last taken away. A resume whose completions restarted the
    /// countdown has shown it already, and an icon that the ring never dimmed keeps its colour.
    bool m_RingShown = false;
};

}  // namespace BoardManagement::Helpers

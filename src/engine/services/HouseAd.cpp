/*
 * Runs the full-screen card's countdown as a routine that resumes once a frame, and places the
 * banner. Running out and skipping both end by destroying the node, and `OnDestroy` then hands the
 * finished flag to the callback. `Play` therefore has to store that callback before the node can
 * go.
 */
#include "engine/services/HouseAd.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/content/TypeInfo.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"

namespace Engine {

void HouseAd::Describe(TypeInfo<HouseAd>& type) {
    type.Field("seconds", &HouseAd::m_Seconds);
    type.Field("rewardNote", &HouseAd::m_RewardNote);
    type.Field("onCount", &HouseAd::m_OnCount);
    type.Field("onShareLeft", &HouseAd::m_OnShareLeft);
    type.Operation("Skip", &HouseAd::Skip);
}

void HouseAd::OnValidate() {
    if (m_Seconds <= 0) throw std::invalid_argument("seconds must be above 0");
}

void HouseAd::Play(bool isRewarded, Callback<void(bool)> onClosed) {
    m_OnClosed = std::move(onClosed);
    if (m_RewardNote) m_RewardNote->SetActive(isRewarded);
    StartRoutine(CountDown());
}

void HouseAd::Skip() {
    Destroy(Node());
}

Routine HouseAd::CountDown() {
    const double end = Time::UnscaledNow() + m_Seconds;
    int shown = 0;
    // With 5 seconds in all, 4.2 left shows the count 5 and the share 0.84. The share goes out in
    // each frame, the count only when it changes.
    for (double left = m_Seconds; left > 0;) {
        const int count = ToInt(std::ceil(left));
        if (std::exchange(shown, count) != count) m_OnCount.Invoke(std::to_string(count));
        m_OnShareLeft.Invoke(static_cast<float>(left / m_Seconds));
        co_await Wait::Frames(1);
        left = end - Time::UnscaledNow();
    }
    // Set before the node is destroyed, because `OnDestroy` passes it on. `Skip` leaves it false.
    m_IsFinished = true;
    Destroy(Node());
}

void HouseBanner::OnCreate() {
    GetTransform().SetAnchoredPosition({0, Screen::SafeArea().y});
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "events/records/EconomyEvents.h"
#include "framework/variables/VariableKinds.h"

namespace UI {

/// The player's progress within the current level: a slider filled with the share of the level's experience that has
/// been earned, and an optional label "{0}/{1}". It follows every change of experience and of the level, refills from
/// empty after a level-up, and is full at the top of the level table.
///
/// It starts from the value that it showed last, which it keeps in the store.
class ExperienceBar final : public SceneBehaviour {
public:
    static constexpr std::string_view kLastSliderValueKey = "last_slider_value";

    static void Describe(TypeInfo<ExperienceBar>& type);

    void SetInitialValues();
    void UpdateSlider();

    void OnValidate() override;

private:
    void OnStart() override;

    void SetSliderValues(LevelProgression::LevelUpEvent& /*evt*/);
    void OnExperienceModified(int32_t /*experience*/) { UpdateSlider(); }
    void OnLevelModified(int32_t /*level*/);
    /// Where the current level starts and what it needs, from the level table.
    void ReadLevelRange();
    /// Sets the experience earned in this level, raising the experience to the level's start when it is below.
    void RaiseExperienceToLevelStart();
    void ShowLabel() const;
    void StoreLastSliderValue();

    Ref<Slider> m_ExpSlider;
    Ref<IntVariable> m_Experience;
    Ref<Text> m_ExpText;

    float m_LastSliderVal = 0;
    /// Negative at the top of the table, where no level follows.
    int32_t m_CurrentReqXp = -1;
    int32_t m_CurrLevelXp = 0;
    /// The cumulative experience at which the current level starts.
    int32_t m_XpOffset = 0;
    Tween m_SliderTween;
};

}  // namespace UI

#include "economy/levels/ExperienceBar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "economy/levels/LevelProgressionManager.h"
#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "events/accessors/Level.h"
#include "events/saving/SerializationContext.h"
#include "framework/helpers/RequireFields.h"

namespace UI {
namespace {

using LevelProgression::Level;
using LevelProgression::LevelProgressionManager;
using LevelProgression::LevelUpEvent;

constexpr float kFillSeconds = 0.4F;
constexpr float kFull = 1;

/// 0 for text that is not a number.
float ParseSliderValue(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) return value;
    // The bar only starts its next fill from here, so a damaged save costs no more than that.
    Log::Warning("The saved '{}' is no share of the bar: '{}'. The bar starts empty.",
                 ExperienceBar::kLastSliderValueKey, text);
    return 0;
}

}  // namespace

void ExperienceBar::Describe(TypeInfo<ExperienceBar>& type) {
    type.Field("expSlider", &ExperienceBar::m_ExpSlider);
    type.Field("m_Experience", &ExperienceBar::m_Experience);
    type.Field("m_ExpText", &ExperienceBar::m_ExpText);
    type.Operation("UpdateSlider", &ExperienceBar::UpdateSlider);
}

void ExperienceBar::OnValidate() {
    RequireFields({{"expSlider", m_ExpSlider}, {"m_Experience", m_Experience}});
}

void ExperienceBar::OnStart() {
    GEM::AddListener(Bind<&ExperienceBar::SetSliderValues>(this));
    m_Experience->OnModified().AddListener(Bind<&ExperienceBar::OnExperienceModified>(this));
    Level::Variable()->OnModified().AddListener(Bind<&ExperienceBar::OnLevelModified>(this));
    SetInitialValues();
}

void ExperienceBar::SetInitialValues() {
    ReadLevelRange();
    // Also at the top, where the bar has nothing to fill.
    RaiseExperienceToLevelStart();
    m_LastSliderVal = ParseSliderValue(SerializationContext::Default().GetString(kLastSliderValueKey, "0"));
    UpdateSlider();
}

void ExperienceBar::UpdateSlider() {
    // A fill that is still under way goes on from where it is.
    if (m_SliderTween.IsActive()) m_LastSliderVal = m_ExpSlider->Value();
    m_SliderTween.Kill();

    float target = kFull;
    if (m_CurrentReqXp > 0) {
        RaiseExperienceToLevelStart();
        target = std::min(static_cast<float>(m_CurrLevelXp) / static_cast<float>(m_CurrentReqXp), kFull);
    }
    ShowLabel();

    m_ExpSlider->SetValue(m_LastSliderVal);
    m_SliderTween =
        Tweens::Slide(*m_ExpSlider, target, kFillSeconds).OnComplete(Bind<&ExperienceBar::StoreLastSliderValue>(this));
}

void ExperienceBar::RaiseExperienceToLevelStart() {
    m_CurrLevelXp = m_Experience->Value() - m_XpOffset;
    if (m_CurrLevelXp >= 0) return;
    // Below the start of its level, as after a change of the table: the stored value catches up with the next saved
    // change of experience.
    m_Experience->SetValueWithoutNotify(m_XpOffset);
    Variable::SavePrefsStore();
    m_CurrLevelXp = 0;
}

void ExperienceBar::SetSliderValues(LevelUpEvent& /*evt*/) {
    // Several level-ups in one change each start the bar again, and the last one stands.
    m_SliderTween.Kill();
    ReadLevelRange();
    m_LastSliderVal = 0;
    UpdateSlider();
}

void ExperienceBar::OnLevelModified(int32_t /*level*/) {
    ReadLevelRange();
    UpdateSlider();
}

void ExperienceBar::ReadLevelRange() {
    if (!LevelProgressionManager::HasInstance()) {
        m_XpOffset = 0;
        m_CurrentReqXp = -1;
        return;
    }
    const LevelProgressionManager& levels = *LevelProgressionManager::Instance();
    const int level = std::max(Level::Current(), 1);
    // A level more than one beyond the table has no known start, and is not raised to one.
    m_XpOffset = level > 1 ? std::max(levels.GetXpReqOfLevel(level - 1), 0) : 0;
    const int32_t next = levels.GetXpReqOfLevel(level);
    m_CurrentReqXp = next < 0 ? -1 : next - m_XpOffset;
}

void ExperienceBar::ShowLabel() const {
    if (!m_ExpText) return;
    // At the top the label shows a full bar, not a requirement that there is none of.
    if (m_CurrentReqXp <= 0) {
        m_ExpText->SetText("");
        return;
    }
    m_ExpText->SetText(fmt::format("{}/{}", m_CurrLevelXp, m_CurrentReqXp));
}

void ExperienceBar::StoreLastSliderValue() {
    m_LastSliderVal = m_ExpSlider->Value();
    // Reaches the store with the next commit.
    SerializationContext::Default().SetString(kLastSliderValueKey, fmt::format("{}", m_LastSliderVal));
}

}  // namespace UI

/*
 * Each new value sets a target share and switches the behaviour on; `OnUpdate` then moves the
 * shown fill towards it frame by frame and switches the behaviour off on arrival.
 */
#include "framework/binding/ImageFillSetter.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"

namespace OrrinCommon::inline Binding {

void ImageFillSetter::Describe(TypeInfo<ImageFillSetter>& type) {
    type.Extends<UIBinder>();
    type.Field("maxValue", &ImageFillSetter::m_MaxValue);
    type.Field("sharpness", &ImageFillSetter::m_Sharpness);
    type.Field("mode", &ImageFillSetter::m_Mode);
    type.Field("shaderKeyword", &ImageFillSetter::m_ShaderKeyword);
    type.Operation("SetValue", &ImageFillSetter::SetValue);
    type.Operation("SetMaxValue", &ImageFillSetter::SetMaxValue);
}

void ImageFillSetter::SetValue(float value) {
    m_TargetVal = InverseLerp(0, m_MaxValue.Value(), value);
    SetEnabled(true);
}

void ImageFillSetter::SetMaxValue(float value) {
    // The maximum has to change first, because `SetValue` divides by it.
    m_MaxValue.SetValue(value);
    SetValue(value);
}

void ImageFillSetter::OnValidate() {
    // The base finds the element that the next check reads.
    UIBinder::OnValidate();
    if (m_Mode == Mode::CustomShader && !UiElement().GetMaterial()) {
        throw std::invalid_argument("the mode CustomShader needs an image with a material");
    }
}

void ImageFillSetter::OnCreate() {
    // The base runs `OnValidate`, so from here on the element is set and CustomShader has its
    // material.
    UIBinder::OnCreate();
    m_CurrentVal = UiElement().FillAmount();
    m_Mat = UiElement().GetMaterial();
    m_Hash = Material::PropertyToId(m_ShaderKeyword);
}

void ImageFillSetter::OnUpdate() {
    // Switched on without a value, it aims at the current fill, writes that once and stops.
    const float target = m_TargetVal.value_or(m_CurrentVal);
    // Closes a part of the remaining gap: with a sharpness of 30 and a frame of 0.02 s that is
    // 0.6, so 0 goes to 0.6, then 0.84 on the way to 1.
    m_CurrentVal = Lerp(m_CurrentVal, target, Time::DeltaTime() * m_Sharpness);
    if (m_Mode == Mode::CustomShader) {
        m_Mat->SetFloat(m_Hash, m_CurrentVal);
    } else {
        UiElement().SetFillAmount(m_CurrentVal);
    }
    if (std::abs(m_CurrentVal - target) < kThreshold) SetEnabled(false);
}

}  // namespace OrrinCommon::inline Binding

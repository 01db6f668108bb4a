#pragma once

#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "framework/binding/UIBinder.h"
#include "framework/variables/ReferenceKinds.h"

namespace OrrinCommon::inline Binding {

/// Eases an image's fill towards a value's share of a maximum. It is switched on only while it has some way to go.
class ImageFillSetter final : public UIBinder<Image> {
public:
    /// What is written: the image's fill amount, or the float `shaderKeyword` of its material.
    enum class Mode { DefaultFill, CustomShader };

    /// This close to the target, the fill has arrived.
    static constexpr float kThreshold = 0.001F;

    static void Describe(TypeInfo<ImageFillSetter>& type);

    /// With a maximum of zero, every value is an empty fill.
    void SetValue(float value);
    /// Also makes it the value, so the image fills up.
    void SetMaxValue(float value);
    /// The fill that is shown now, from 0 to 1.
    float CurrentVal() const { return m_CurrentVal; }

    void OnValidate() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    FloatReference m_MaxValue{1.0F};
    float m_Sharpness = 30;
    Mode m_Mode = Mode::DefaultFill;
    std::string m_ShaderKeyword = "_Fill";

    float m_CurrentVal = 0;
    /// None until a value is set, which may be before the node is first active.
    std::optional<float> m_TargetVal;
    Ref<Material> m_Mat;
    PropertyId m_Hash{};
};

}  // namespace OrrinCommon::inline Binding

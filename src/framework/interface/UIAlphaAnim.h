#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "framework/interface/UIAnimation.h"

namespace OrrinCommon::inline Interface {

/// Shows and hides one graphic by its colour. Each way starts from its own end, wherever the colour is.
class UIAlphaAnim final : public UIAnimationOf<Color> {
public:
    static void Describe(TypeInfo<UIAlphaAnim>& type);

    /// A show that waits for its `delay` cannot be called off: it overrides a hide that came meanwhile.
    void FadeIn() override;
    void FadeOut() override;

    void OnValidate() override;

private:
    bool RunsInRealTime() const override { return m_UnscaledTime || UIAnimationOf::RunsInRealTime(); }
    Color Hidden() const override { return m_OutColor; }
    void Write(const Color& color) override { m_Graphic->SetColor(color); }

    Color m_OutColor = Color::Clear();
    bool m_UnscaledTime = false;
    std::optional<Color> m_InColor;
    Ref<Graphic> m_Graphic;
};

}  // namespace OrrinCommon::inline Interface

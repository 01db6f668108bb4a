#pragma once

#include <optional>

#include "framework/interface/UIAnimation.h"

namespace OrrinCommon::inline Interface {

/// Shows and hides by sliding between an anchored position and one that lies `offset` from it. A slide starts from
/// where the element is, so one way turns smoothly into the other.
class UITranslateAnim final : public UIAnimationOf<Vec3> {
public:
    static void Describe(TypeInfo<UITranslateAnim>& type);

    void FadeIn() override;
    void FadeOut() override;
    /// Calls off a show that is waiting for its `delay`, as any show or hide does. A slide under way goes on.
    void Cancel() { m_Cond.Cancel(); }

    void OnValidate() override;

private:
    Vec3 Hidden() const override { return m_InPos.value() + m_Offset; }
    void Write(const Vec3& position) override { m_Target->SetAnchoredPosition(Vec2(position)); }
    Vec3 Position() const { return {m_Target->AnchoredPosition(), 0}; }

    Vec3 m_Offset{0};
    std::optional<Vec3> m_InPos;
    Ref<RectTransform> m_Target;

    Conditional m_Cond;
};

}  // namespace OrrinCommon::inline Interface

#pragma once

#include <optional>

#include "framework/interface/UIAnimation.h"

namespace OrrinCommon::inline Interface {

/// Shows and hides by scaling. Each way starts from its own end, wherever the scale is, and neither waits for `delay`.
class ScaleAnim final : public UIAnimationOf<Vec3> {
public:
    static void Describe(TypeInfo<ScaleAnim>& type);

    void FadeIn() override { FadeInAndDo({}); }
    void FadeOut() override { FadeOutAndDo({}); }

    /// `action` runs a frame after the scale has arrived, unless another show or hide comes first.
    void FadeInAndDo(Action action);
    void FadeOutAndDo(Action action);

    void OnValidate() override;

private:
    Vec3 Hidden() const override { return m_OutScale; }
    void Write(const Vec3& scale) override { m_Target->SetLocalScale(scale); }

    Vec3 m_OutScale{0};
    std::optional<Vec3> m_InScale;
    Ref<Transform> m_Target;
};

}  // namespace OrrinCommon::inline Interface

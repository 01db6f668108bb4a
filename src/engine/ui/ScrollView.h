#pragma once

#include "engine/content/BindableEvent.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollMotion.h"

namespace Engine {

/// Moves its content within a viewport by drag, fling and mouse wheel, in real time. Content that is smaller than the
/// viewport rests where its pivot says. A drag across its axis is left to whatever encloses it.
class ScrollView : public SceneBehaviour, public IDragHandler, public IScrollHandler {
public:
    static void Describe(TypeInfo<ScrollView>& type);

    Ref<Transform> Content() const { return m_Content; }
    /// The content's parent.
    Ref<Transform> Viewport() const { return m_Content ? m_Content->Parent() : nullptr; }

    /// 0 shows the left or bottom end of the content and 1 the right or top end; beyond those it is overstretched.
    /// It is 0 on an axis along which the content fits.
    Vec2 NormalizedPosition() const;
    /// These also stop the movement along their axis.
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    /// In the viewport's units a second.
    Vec2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = Vec2(0); }

    /// Raised with the normalised position, late in each frame in which the content has moved for whatever reason.
    BindableEvent<Vec2>& OnValueChanged() { return m_OnValueChanged; }

    void OnValidate() override;
    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(Vec2 notches) override;

protected:
    void OnEnable() override;

private:
    void OnLateUpdate() override;

    bool Scrolls(int axis) const { return Viewport() && (axis == 0 ? m_Horizontal : m_Vertical); }
    /// In terms of the content's anchored position.
    ScrollMotion MotionAlong(int axis) const;
    void Apply(int axis, const ScrollMotion& motion);
    void SetNormalizedPosition(int axis, float position);
    void MeasureDrag(float seconds);

    Ref<Transform> m_Content;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    bool m_Inertia = true;
    bool m_Elastic = true;
    /// How far one notch of the wheel moves the content.
    float m_WheelStep = 120;
    BindableEvent<Vec2> m_OnValueChanged;

    bool m_IsDragging = false;
    Vec2 m_Velocity{0};
    Vec2 m_DraggedThisFrame{0};
    Vec2 m_ReportedPosition{0};
};

}  // namespace Engine

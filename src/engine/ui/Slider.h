#pragma once

#include "engine/content/BindableEvent.h"
#include "engine/ui/Control.h"

namespace Engine {

/// A number in a range, shown from left to right by a fill and a handle, both optional. While it is interactable the
/// player sets it by pressing or dragging.
class Slider : public Control, public IPointerClickHandler, public IDragHandler {
public:
    static void Describe(TypeInfo<Slider>& type);

    float Value() const { return m_Value; }
    /// Brings the value into the range, and raises `OnValueChanged` if that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(m_Min, m_Max, m_Value); }

    float Min() const { return m_Min; }
    float Max() const { return m_Max; }
    /// Throws `std::invalid_argument` when `max` is below `min`.
    void SetRange(float min, float max);

    BindableEvent<float>& OnValueChanged() { return m_OnValueChanged; }

    void OnValidate() override;
    void OnPointerDown(PointerEvent& event) override;
    /// Keeps a tap on the track from counting as one on whatever the slider lies in.
    void OnPointerClick(PointerEvent& /*event*/) override {}
    void OnPotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnCreate() override { SetValueWithoutNotify(m_Value); }

private:
    void Show() const;
    /// Where a point of the screen lies along the track, from 0 to 1 between its ends.
    float FractionAt(Vec2 screenPoint) const;
    void Follow(const PointerEvent& event);

    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
    bool m_WholeNumbers = false;
    /// An image with a fill method gets the value as its amount; anything else is stretched across its parent.
    Ref<Transform> m_Fill;
    /// Travels across its parent.
    Ref<Transform> m_Handle;
    BindableEvent<float> m_OnValueChanged;

    /// Keeps a handle that is taken off its centre from jumping under the finger.
    float m_GripOffset = 0;
};

}  // namespace Engine

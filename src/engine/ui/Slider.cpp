/*
 * Keeps a number within a range and shows it by moving anchors or filling an image. Changes of the
 * value end in SetValueWithoutNotify, which limits it and calls Show; SetValue adds the event. A
 * press or drag goes through Follow, which turns the screen point into a fraction of the track,
 * adds the grip offset set at the press, and passes the result to SetValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/content/TypeInfo.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

void CheckRange(float min, float max) {
    // Negated so that a NaN bound is refused too. Equal bounds are allowed.
    if (!(min <= max)) throw std::invalid_argument("the maximum of a slider is below its minimum");
}

}  // namespace

void Slider::Describe(TypeInfo<Slider>& type) {
    type.Extends<Control>();
    type.Field("min", &Slider::m_Min);
    type.Field("max", &Slider::m_Max);
    type.Field("value", &Slider::m_Value);
    type.Field("wholeNumbers", &Slider::m_WholeNumbers);
    type.Field("fill", &Slider::m_Fill);
    type.Field("handle", &Slider::m_Handle);
    type.Field("onValueChanged", &Slider::m_OnValueChanged);
    type.Operation("SetValue", &Slider::SetValue);
    type.Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // A copy, since a listener may set the value again.
    if (const float now = m_Value; now != before) m_OnValueChanged.Invoke(now);
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN has to be caught first, as clamp would let it through. Rounding precedes the clamp so
    // that it cannot leave the range: with a maximum of 2.5, 2.6 rounds to 3 and ends as 2.5.
    m_Value = std::isnan(value) ? m_Min : std::clamp(m_WholeNumbers ? std::round(value) : value, m_Min, m_Max);
    Show();
}

void Slider::SetRange(float min, float max) {
    CheckRange(min, max);
    m_Min = min;
    m_Max = max;
    // Fits the old value to the new range, and raises the event if that alters it.
    SetValue(m_Value);
}

void Slider::OnValidate() {
    Control::OnValidate();
    CheckRange(m_Min, m_Max);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    const bool isOnHandle = m_Handle && ContainsScreenPoint(*m_Handle, event.position);
    // A handle at 0.5 gripped at 0.53 gives -0.03, which Follow adds back, so the value stays at
    // 0.5 until the finger moves.
    m_GripOffset = isOnHandle ? NormalizedValue() - FractionAt(event.position) : 0;
    if (!isOnHandle) Follow(event);
}

void Slider::OnPotentialDrag(PointerEvent& event) {
    if (!Accepts(event)) return event.PassDragOn();
    // The drag then begins with the first movement, however small.
    event.useDragThreshold = false;
}

void Slider::OnDrag(PointerEvent& event) {
    Follow(event);
}

void Slider::Show() const {
    const float fraction = NormalizedValue();
    if (m_Handle) m_Handle->SetAnchors({fraction, m_Handle->AnchorMin().y}, {fraction, m_Handle->AnchorMax().y});
    if (!m_Fill) return;

    const Ref<Image> image = m_Fill->Node().GetComponent<Image>();
    if (image && image->GetFillMethod() != FillMethod::None) {
        image->SetFillAmount(fraction);
    } else {
        m_Fill->SetAnchors({0, m_Fill->AnchorMin().y}, {fraction, m_Fill->AnchorMax().y});
    }
}

float Slider::FractionAt(Vec2 screenPoint) const {
    const Ref<Transform> part = m_Handle ? m_Handle : m_Fill;
    const Transform& track = part && part->Parent() ? *part->Parent() : GetTransform();
    const std::optional<Vec2> local = ScreenToLocal(track, screenPoint);
    const Rect& rect = track.GetRect();
    // Not limited to 0 to 1 beyond the ends of the track. Without a local point or a width, the
    // present fraction stands in, which also avoids dividing by zero.
    return local && rect.width > 0 ? (local->x - rect.x) / rect.width : NormalizedValue();
}

void Slider::Follow(const PointerEvent& event) {
    if (Accepts(event)) SetValue(Lerp(m_Min, m_Max, FractionAt(event.position) + m_GripOffset));
}

}  // namespace Engine

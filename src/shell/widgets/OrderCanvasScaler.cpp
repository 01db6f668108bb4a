/*
 * Sizes the strip and moves it in `Place`, which `OnStart` puts off by a few frames.
 */
#include "shell/widgets/OrderCanvasScaler.h"

#include <stdexcept>

#include "engine/content/TypeInfo.h"
#include "engine/device/Screen.h"
#include "framework/steps/Conditional.h"

namespace UI {

void OrderCanvasScaler::Describe(TypeInfo<OrderCanvasScaler>& type) {
    type.Field("selfTransform", &OrderCanvasScaler::m_SelfTransform);
    type.Field("posTarget", &OrderCanvasScaler::m_PosTarget);
    type.Field("posHelper", &OrderCanvasScaler::m_PosHelper);
    type.Field("baseHeight", &OrderCanvasScaler::m_BaseHeight);
    type.Field("expandMultiplier", &OrderCanvasScaler::m_ExpandMultiplier);
}

void OrderCanvasScaler::OnValidate() {
    if (!m_SelfTransform || !m_PosTarget || !m_PosHelper) {
        throw std::invalid_argument("selfTransform, posTarget and posHelper are all needed");
    }
}

void OrderCanvasScaler::OnStart() {
    constexpr int kDelayFrames = 5;
    Conditional::WaitFrames(kDelayFrames).Do(Bind<&OrderCanvasScaler::Place>(this));
}

void OrderCanvasScaler::Place() {
    // With the default fields, a screen of `kMinHeight` gives 1.1 * 130 = 143, and one twice as
    // high gives 286. The width is kept.
    const float height = m_ExpandMultiplier * (m_BaseHeight * Screen::Size().y / ScreenSetup::kMinHeight);
    m_SelfTransform->SetSizeDelta({m_SelfTransform->SizeDelta().x, height});
    // The target may have another parent, so its anchored position cannot be copied. Placing the
    // helper there and reading its anchored position translates the place into the terms of the
    // area's own parent.
    m_PosHelper->SetPosition(m_PosTarget->Position());
    m_SelfTransform->SetAnchoredPosition(m_PosHelper->AnchoredPosition());
}

}  // namespace UI

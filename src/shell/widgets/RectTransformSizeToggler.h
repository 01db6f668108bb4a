#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/scene/SceneBehaviour.h"
#include "events/Namespaces.h"

namespace UI {

/// Lets an event of a scene switch its node between two sizes.
class RectTransformSizeToggler final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<RectTransformSizeToggler>& type) {
        type.Field("OnSize", &RectTransformSizeToggler::m_OnSize);
        type.Field("OffSize", &RectTransformSizeToggler::m_OffSize);
        type.Operation("Toggle", &RectTransformSizeToggler::Toggle);
    }

    void Toggle(bool isOn) { GetTransform().SetSizeDelta(isOn ? m_OnSize : m_OffSize); }

private:
    Vec2 m_OnSize{0, 40};
    Vec2 m_OffSize{0};
};

}  // namespace UI

#pragma once

#include "engine/ui/CanvasScaler.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Interface {

/// A canvas scaler that scales once, the first time it is asked to, and then keeps that scale whatever becomes of the
/// screen's size or orientation.
///
///     SilentCanvasScaler: {referenceResolution: [1080, 1920], match: 1}
class SilentCanvasScaler final : public CanvasScaler {
public:
    static void Describe(TypeInfo<SilentCanvasScaler>& type);

protected:
    void Handle() override;

private:
    bool m_DidScale = false;
};

}  // namespace OrrinCommon::inline Interface

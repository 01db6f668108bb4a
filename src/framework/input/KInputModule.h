#pragma once

#include "engine/core/Math.h"
#include "framework/singletons/Module.h"

namespace OrrinCommon::inline TouchInput {

/// Samples the primary pointer for `KInput`, once at the beginning of every normal phase.
class KInputModule final : public Module<KInputModule> {
public:
    /// Where the pointer was at the latest sample.
    Vec3 MousePosition() const { return m_MousePosition; }

private:
    void OnUpdate() override;

    Vec3 m_MousePosition{0};
};

}  // namespace OrrinCommon::inline TouchInput

#pragma once

#include <string>
#include <string_view>

#include "engine/animation/SkeletonGraphic.h"
#include "events/Namespaces.h"

namespace UI {

/// Loops one clip on the skeleton of its node, from three frames after it is created.
class SkelvaneAnimation final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<SkelvaneAnimation>& type);

    /// Replaces whatever plays on the first track.
    void SetAnimation(std::string_view clip, bool loop, float timeScale);

private:
    void OnValidate() override;
    void OnCreate() override;

    std::string m_Clip;
    Ref<SkeletonGraphic> m_Skeleton;
};

}  // namespace UI

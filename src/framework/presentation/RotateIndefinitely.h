#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Presentation {

/// The axes that a rotation is about.
enum class Space { World, Self };

/// Turns its node at a constant speed for as long as it lives, but not while no camera shows the sprite renderer on the
/// same node.
///
///     RotateIndefinitely: {velocity: [0, 0, -90]}
///     RotateIndefinitely: {randomVelocity: true, randomMagnitude: 60, space: World}
class RotateIndefinitely final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<RotateIndefinitely>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnVisibilityChanged(bool isVisible) { m_IsVisible = isVisible; }

    /// Whether `velocity` is replaced, when it is created, by a random one no faster than `randomMagnitude`.
    bool m_RandomVelocity = false;
    float m_RandomMagnitude = 120;
    /// Degrees per second about each axis.
    Vec3 m_Velocity{0, 0, 540};
    Space m_Space = Space::Self;
    Ref<Transform> m_T;
    bool m_IsVisible = true;
};

}  // namespace OrrinCommon::inline Presentation

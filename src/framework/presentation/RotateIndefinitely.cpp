/*
 * Turns a node on each update by an angular velocity scaled with the frame time, skipping updates
 * while the listener added in `OnCreate` has last been told that the node's sprite renderer is not
 * visible.
 */
#include "framework/presentation/RotateIndefinitely.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"

namespace OrrinCommon::inline Presentation {
namespace {

Vec3 RandomInsideUnitBall() {
    for (;;) {
        // Points of the cube outside the ball are drawn again, which keeps the directions even:
        // (1, 1, 1) has a squared length of 3 and is rejected.
        const Vec3 point(Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F));
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace

void RotateIndefinitely::Describe(TypeInfo<RotateIndefinitely>& type) {
    type.Field("randomVelocity", &RotateIndefinitely::m_RandomVelocity);
    type.Field("randomMagnitude", &RotateIndefinitely::m_RandomMagnitude);
    type.Field("velocity", &RotateIndefinitely::m_Velocity);
    type.Field("space", &RotateIndefinitely::m_Space);
}

void RotateIndefinitely::OnCreate() {
    m_T = &GetTransform();
    if (m_RandomVelocity) m_Velocity = RandomInsideUnitBall() * m_RandomMagnitude;
    m_IsVisible = true;
    if (const Ref<SpriteRenderer> renderer = Node().GetComponent<SpriteRenderer>()) {
        renderer->VisibilityChanged().AddListener(Bind<&RotateIndefinitely::OnVisibilityChanged>(this));
    }
}

void RotateIndefinitely::OnUpdate() {
    if (!m_IsVisible) return;
    const Quat turn = FromEuler(m_Velocity * Time::DeltaTime());
    // Multiplying the turn on the right applies it about the node's own axes, on the left about
    // the world's. Normalizing stops rounding errors from building up over many frames.
    if (m_Space == Space::Self) {
        m_T->SetLocalRotation(glm::normalize(m_T->LocalRotation() * turn));
    } else {
        m_T->SetRotation(glm::normalize(turn * m_T->Rotation()));
    }
}

}  // namespace OrrinCommon::inline Presentation

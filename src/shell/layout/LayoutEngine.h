#pragma once

#include "events/Namespaces.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace UI {

inline namespace Components {
class LayoutConstraint;
}
class LayoutObject;
struct ReferencePoint;

/// Places elements relative to any rectangle of the loaded scenes, where anchors reach only the parent's. Objects and
/// constraints register with or without an engine, but nothing is solved until a scene has brought one.
class LayoutEngine final : public SingletonBehaviourOf<LayoutEngine> {
public:
    static void Describe(TypeInfo<LayoutEngine>& type);

    /// Asks for a solve in the engine's next step.
    static void Run();
    /// Solves now. There is no test for convergence: each pass settles one more link of a chain of constraints.
    static void RunInternal();

    /// Constraints are applied in the order in which they came.
    static void OnLayoutConstraintCreated(LayoutConstraint& constraint);
    static void OnLayoutConstraintDestroyed(LayoutConstraint& constraint);
    /// An id that is taken stays with its first object, and the log says so.
    static void OnLayoutObjectCreated(LayoutObject& object);
    static void OnLayoutObjectDestroyed(LayoutObject& object);

    /// In the world. An unknown id is logged and gives the origin.
    static Vec3 GetPosition(const ReferencePoint& point);
    /// False for an unknown id, and for a position that is not finite.
    static bool TryGetPosition(const ReferencePoint& point, Vec3& position);

private:
    void OnValidate() override;
    void OnCreate() override { SetupInstance(true); }
    void OnUpdate() override;

    int m_Iterations = 5;

    Vec2 m_LastScreenSize{0};
    bool m_IsDirty = false;
};

}  // namespace UI

#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "events/Namespaces.h"

namespace BoardManagement::inline Core {

/// A probe for working out the board's transforms by hand: put it on a node, point `a` at another and bind the two
/// operations to buttons. It writes what it finds to the log. Nothing in the game uses it.
class RectTest final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<RectTest>& type);

    /// Applies to its own node the matrix that undoes a scale of a thousandth: a uniform scale by 1000.
    void TestScale();
    /// Logs its own local-to-world matrix, that matrix seen from `a`, and the way back.
    void LogLocal2World();

    // NOLINTBEGIN(readability-identifier-naming): named as they are authored.
    Ref<Transform> a;
    /// Spare places for further comparisons; only `a` is read.
    Ref<Transform> b;
    Ref<Transform> c;
    Ref<Transform> d;
    Ref<Transform> e;
    // NOLINTEND(readability-identifier-naming)
};

}  // namespace BoardManagement::inline Core

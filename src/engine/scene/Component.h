#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Engine {

class SceneNode;
class Transform;
template <class T>
class TypeInfo;

/// Something attached to a scene node for the whole of its life. A constructor sets defaults only: the node and the
/// authored fields come after it.
class Component : public Object {
public:
    SceneNode& Node() const { return *m_Node; }
    Transform& GetTransform() const;

    const std::string& Name() const final;
    bool IsDoomed() const final;

protected:
    Component() = default;

    /// Has the node free this component.
    void Detach();

private:
    friend class SceneNode;

    SceneNode* m_Node = nullptr;
};

}  // namespace Engine

#pragma once

#include <optional>
#include <string>

#include "engine/scene/SceneNode.h"

namespace Playtest {

/// What a script points at: `x,y` on the screen, `slot:N`, or a node's path from the name of its scene. It is looked
/// up anew each time, and a lookup that fails throws `std::runtime_error` with the reason.
class Target {
public:
    /// Throws `std::invalid_argument` when the text has none of the three forms.
    explicit Target(std::string text);

    const std::string& Text() const { return m_Text; }
    bool IsPoint() const { return m_Point.has_value(); }

    /// Where a finger would go down. A node must be visible, and a touch in its middle must reach it.
    Engine::Vec2 TouchPoint() const;

    /// Of several slots with this number, the one that the player could touch, or else could see.
    Engine::SceneNode& Node() const;

private:
    std::string m_Text;
    std::optional<Engine::Vec2> m_Point;
    std::optional<int> m_Slot;
};

/// Why the player cannot see a node, or nothing if they can. Being covered does not count.
std::optional<std::string> WhyHidden(const Engine::SceneNode& node);

/// Why a touch in the node's middle would not reach it now, or nothing if it would.
std::optional<std::string> WhyOutOfReach(Engine::SceneNode& node);

}  // namespace Playtest

#pragma once

namespace Engine {

/// How scrolled content moves along one axis. Each step is solved exactly, so the path is the same at any frame rate.
struct ScrollMotion {
    float position = 0;
    float velocity = 0;
    /// The positions at which it can rest.
    float min = 0;
    float max = 0;
    /// Whether it can pass those, and springs back.
    bool isElastic = true;

    /// Follows a finger, with resistance beyond the ends.
    void Drag(float distance);
    /// Coasts and springs for this long. It ends in a standstill, not in an ever slower creep.
    void Advance(float seconds);

private:
    /// Gives the time that is left when it reaches an end.
    float Coast(float seconds);
    void Spring(float end, float seconds);
};

}  // namespace Engine

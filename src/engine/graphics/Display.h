#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"

namespace Engine {

class DrawList;
class Shader;

/// There is nothing to draw on. The message is written for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How the window, or the headless surface in its place, is opened.
struct DisplayOptions {
    std::string title;
    /// Of the window, in its own points. Without one it has the screen's usual shape and nearly the desktop's height.
    std::optional<glm::ivec2> size;
    /// Draws into memory, and needs no desktop.
    bool headless = false;
    /// Whether one draw call may show several textures. Left open, it may unless the driver draws in software.
    std::optional<bool> mixTextures;
};

/// A resizable window and the graphics device behind it. One exists at a time, and it outlives the runs that use it.
/// It starts SDL's video and event queue, but leaves the events to whoever runs the main loop.
class Display {
public:
    /// The display of this run, or null when drawing is off.
    static Display* Attached();
    static void Attach(Display* display);

    /// Throws `DisplayError` when there is no desktop or no OpenGL ES 3.
    explicit Display(const DisplayOptions& options);
    ~Display();

    /// In the points that pointer events use, which may be larger than pixels.
    Vec2 WindowSize() const;
    /// From a point of the window, counted from its top-left corner, to the pixels of a screen of this size.
    Vec2 WindowToScreen(Vec2 point, Vec2 screenSize) const;

    /// Shows a screen of this size as large as the window allows. It may wait for the monitor's next refresh.
    void Present(const DrawList& list, Vec2 screenSize, const Color& background);
    /// Draws a screen of this size into memory, pixel for pixel and opaque.
    Bitmap Capture(const DrawList& list, int width, int height, const Color& background);

    /// Compiles a shader ahead of its first use. Throws `ContentError` when it is faulty.
    void Prepare(const Shader& shader);

    /// What the textures drawn so far take on the graphics device, in bytes. Those of destroyed assets are freed at the
    /// next frame that is shown.
    int64_t TextureBytes() const;

private:
    struct Device;

    std::unique_ptr<Device> m_Device;
};

}  // namespace Engine

#include "engine/graphics/Display.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/graphics/Letterbox.h"
#include "engine/graphics/gl/Renderer.h"

namespace Engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
constexpr int kGlesVersion = 3;

// A borrowed pointer, null until `Attach` sets it.
struct Attachment {
    Display* display = nullptr;
};

// Needs SDL's video to be running, as the driver has no name before that.
bool IsOffscreen() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == kOffscreenDriver;
}

[[noreturn]] void FailWithoutDesktop(std::string_view detail) {
    throw DisplayError(fmt::format(
        "There is no display to open a window on ({}). Start the game from a desktop, where DISPLAY or WAYLAND_DISPLAY "
        "is set.",
        detail));
}

// Hands the pointer through, so that a member initializer can check what it has just created while
// SDL's error still belongs to that call.
template <class T>
T* RequireGles(T* created) {
    if (created) return created;
    throw DisplayError(fmt::format(
        "The game needs OpenGL ES 3.0, which the graphics driver does not offer ({}). Install or update the driver.",
        SDL_GetError()));
}

/// SDL's video, for as long as it lives.
class Video {
public:
    explicit Video(bool headless) {
        if (headless) {
            // The override priority beats a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
            // Nobody would read the quit event that SDL makes of an interrupt.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // Read before the reset below. It also reflects the environment and the headless choice
        // above, so an offscreen driver that was asked for is accepted.
        const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        const bool isDriverChosen = hint && *hint;
        const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // Done whether or not the start succeeded, so that the headless override does not reach a
        // display opened later.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!hasStarted) FailWithoutDesktop(SDL_GetError());

        // Left to itself, SDL quietly settles for a window that nobody can see.
        if (!isDriverChosen && IsOffscreen()) {
            // The destructor does not run when the constructor throws, so the start is undone by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            FailWithoutDesktop("no window system answers");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

glm::ivec2 SizeThatFitsDesktop() {
    // Leaves room for a title bar.
    constexpr float kShareOfDesktop = 0.9F;
    constexpr glm::ivec2 kShape(9, 16);
    constexpr glm::ivec2 kFallback(540, 960);

    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFallback;
    // Whole multiples keep the shape exact. A usable height of 1080 leaves 972, which holds 60
    // times 16, so a wide desktop gets 540 x 960.
    const glm::ivec2 multiples = glm::ivec2(Vec2(desktop.w, desktop.h) * kShareOfDesktop) / kShape;
    // At least one multiple, so that a tiny desktop does not give an empty window.
    return kShape * std::max(std::min(multiples.x, multiples.y), 1);
}

SDL_Window* OpenWindow(const DisplayOptions& options) {
    constexpr int kChannelBits = 8;
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
    const glm::ivec2 size = options.size ? *options.size : SizeThatFitsDesktop();
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

/// Each member needs those before it.
struct Display::Device {
    // When a step throws, the members already built are released in reverse, the context before
    // its window. The driver can be queried for the renderer because creating the context also
    // makes it current.
    explicit Device(const DisplayOptions& options)
        : video(options.headless),
          window(RequireGles(OpenWindow(options)), SDL_DestroyWindow),
          context(RequireGles(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext),
          renderer(options.mixTextures.value_or(!Renderer::IsDriverSoftware())) {
        // Without a monitor there is no refresh to wait for.
        SDL_GL_SetSwapInterval(options.headless ? 0 : 1);
    }

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context;
    Renderer renderer;
};

Display* Display::Attached() {
    return Runtime::Get<Attachment>().display;
}

void Display::Attach(Display* display) {
    Runtime::Get<Attachment>().display = display;
}

Display::Display(const DisplayOptions& options) : m_Device(std::make_unique<Device>(options)) {}

// Defined here because `Device` is complete only in this file, and deleting it needs the full
// type.
Display::~Display() = default;

Vec2 Display::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_Device->window.get(), &size.x, &size.y);
    return size;
}

Vec2 Display::WindowToScreen(Vec2 point, Vec2 screenSize) const {
    // The qualifier reaches the free function, which the member of the same name would otherwise
    // hide.
    return Engine::WindowToScreen(point, WindowSize(), screenSize);
}

void Display::Present(const DrawList& list, Vec2 screenSize, const Color& background) {
    glm::ivec2 pixels;
    // In pixels, unlike `WindowSize`: on a dense display the window has more of them than points.
    SDL_GL_GetDrawableSize(m_Device->window.get(), &pixels.x, &pixels.y);
    m_Device->renderer.Draw(list, screenSize, background, Letterbox(pixels, screenSize));
    SDL_GL_SwapWindow(m_Device->window.get());
    // Swapping a window that is only memory does nothing, and the driver would let the frames pile up undrawn.
    if (IsOffscreen()) glFinish();
}

// Takes no account of the window, so its size and letterbox do not affect the result.
Bitmap Display::Capture(const DrawList& list, int width, int height, const Color& background) {
    return m_Device->renderer.Capture(list, width, height, background);
}

void Display::Prepare(const Shader& shader) {
    m_Device->renderer.Prepare(shader);
}

int64_t Display::TextureBytes() const {
    return m_Device->renderer.TextureBytes();
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Runtime.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"

namespace Engine {

class Display;
class TypeRegistry;

/// Everything from outside that a run depends on. The same options, save and input give the same frames.
struct HostOptions {
    std::string version;
    std::filesystem::path contentFolder;
    /// What the asset build has made of the content's art and sounds.
    std::filesystem::path builtFolder;
    std::filesystem::path dataFolder;
    ScreenSetup screen;
    AudioSetup audio;
    Haptics::Device haptics;
    /// Must outlive the run. Without one, drawing is off and the graphics device is never started.
    Display* display = nullptr;
    uint64_t seed = 0;
    /// When set, the calendar clock starts here and moves with the frames instead of following the system's.
    std::optional<int64_t> unixMilliseconds;
    /// Adds the classes of the layers above the engine.
    std::function<void(TypeRegistry&)> registerTypes;
};

/// One run of the game: it puts the engine's parts together and steps them through a frame. It starts with no scene.
/// Destroying it is the same as killing the process: no hook runs and nothing more is saved.
class Host {
public:
    /// Throws `StorageError` when the data folder cannot be used, or another game is using it.
    explicit Host(const HostOptions& options);
    ~Host();

    /// Plays one frame, all but its drawing. Throws `ContentError` when it meets faulty content.
    void Step(double realSeconds);

    /// What the screen shows now: the main camera's view, then the interface. It works with drawing off too, and is
    /// good until the next step. The sprite renderers learn from it whether they are visible.
    const DrawList& BuildDrawList();
    /// Shows the frame on the display, if there is one, and gives what it showed.
    const DrawList& Draw();
    /// The virtual screen at its full size. Throws `std::logic_error` with drawing off.
    Bitmap Screenshot();

private:
    Runtime m_Runtime;
    DrawList m_DrawList;
};

}  // namespace Engine

/*
 * Runs Xvfb as a child process and works it from outside. The constructor waits until the server
 * has written its display number, which Command then hands to programs through their environment.
 * Do sends input by running xdotool in this way, while Pixels needs no client and reads the file
 * in which the server keeps its screen.
 */
#include "support/VirtualDesktop.h"

#include <cstring>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>

#include "engine/core/Files.h"

namespace Testing {
namespace {

using Engine::Bitmap;

/// The server keeps its screen in a window dump: a header of big-endian words, and at the end rows of BGRx pixels.
constexpr size_t kWidthWord = 4;
constexpr size_t kHeightWord = 5;
constexpr size_t kDumpPixelSize = 4;

int HeaderWord(const std::string& dump, size_t index) {
    uint32_t word = 0;
    // Copied rather than cast, so the alignment of the text does not matter.
    std::memcpy(&word, &dump.at(index * sizeof word), sizeof word);
    return static_cast<int>(ntohl(word));
}

}  // namespace

// With exec the server takes the place of the shell, so the signals of m_Server reach it directly.
// Descriptor 3 leads to the file `number`.
VirtualDesktop::VirtualDesktop(int width, int height)
    // The server picks a free number and writes it once it is ready, apart from its other output.
    : m_Server(
          {"sh", "-c",
           fmt::format("exec Xvfb -displayfd 3 -screen 0 {}x{}x24 -fbdir . -nolisten tcp -nocursor -noreset 3>number",
                       width, height)}) {
    Eventually([this] {
        m_Display = Engine::ReadFile(m_Server.WorkingDirectory() / "number").value_or("");
        // The line break shows that the number is complete: a 9 alone could be the start of 99. A
        // server that has ended stops the wait early.
        return m_Display.ends_with('\n') || !m_Server.IsRunning();
    });
    if (!m_Display.ends_with('\n')) throw std::runtime_error("Xvfb did not start: " + m_Server.Output());
    m_Display.pop_back();
}

std::vector<std::string> VirtualDesktop::Command(const std::vector<std::string>& program) const {
    // Removes settings that could lead a program to another video driver or to a Wayland session
    // instead of this display.
    std::vector<std::string> command{"-u", "SDL_VIDEODRIVER", "-u", "WAYLAND_DISPLAY", "DISPLAY=:" + m_Display};
    command.insert(command.end(), program.begin(), program.end());
    return command;
}

std::string VirtualDesktop::Do(const std::string& words) const {
    std::istringstream stream("xdotool " + words);
    // Splits at blanks, and quotes have no effect, so no single argument can contain a blank:
    // mousemove 10 20 gives three.
    Process tool(Command({std::istream_iterator<std::string>(stream), {}}));
    if (tool.ExitCode() != 0) throw std::runtime_error(fmt::format("xdotool {} failed: {}", words, tool.Output()));
    return tool.Output();
}

Bitmap VirtualDesktop::Pixels() const {
    const std::string dump = Engine::ReadFile(m_Server.WorkingDirectory() / "Xvfb_screen0").value();
    Bitmap pixels{HeaderWord(dump, kWidthWord), HeaderWord(dump, kHeightWord), Bitmap::Format::Rgb};
    // Counts back from the end, so whatever precedes the pixels needs no parsing: 800x600 is the
    // last 1,920,000 bytes.
    for (size_t at = dump.size() - kDumpPixelSize * pixels.width * pixels.height; at < dump.size();
         at += kDumpPixelSize) {
        // Turns BGRx into RGB and drops the fourth byte.
        for (const size_t channel : {2, 1, 0}) pixels.bytes.push_back(dump[at + channel]);
    }
    return pixels;
}

}  // namespace Testing

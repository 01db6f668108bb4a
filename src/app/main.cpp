/*
 * Parses the command line and plays the game in a window. The lambda captures by reference, so it
 * sees the folders and the window size that parsing has just written.
 */
#include <optional>

#include "app/CommandLine.h"
#include "app/ConfiguredSettings.h"
#include "app/Desktop.h"

int main(int argc, char** argv) {
    Engine::HostOptions options = App::GameOptions();
    std::optional<glm::ivec2> windowSize;

    App::CommandLine line("demitasse", "A merge game set in a coffee house.", "your data folder", options);
    line.AddSize("--window", windowSize, "Open a window of this size instead of one that fits the desktop");
    return line.Run(argc, argv, [&] { App::PlayOnDesktop(options, App::ConfiguredSettings(), windowSize); });
}

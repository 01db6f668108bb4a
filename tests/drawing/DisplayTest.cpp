/*
 * Opens a display in a child process that has no desktop to connect to, and tells by exit code and
 * error text whether that worked.
 */
#include <cstdlib>
#include <iostream>

#include <gmock/gmock.h>

#include "engine/graphics/Display.h"

namespace Testing {
namespace {

using namespace Engine;

/// Changes the environment, and so is for a process of its own.
[[noreturn]] void OpenWithoutDesktop(const DisplayOptions& options) {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
    try {
        const Display display(options);
    } catch (const DisplayError& error) {
        // EXPECT_EXIT matches its pattern against the child's standard error, so the message has
        // to be written there.
        std::cerr << error.what();
        std::_Exit(EXIT_FAILURE);
    }
    // _Exit ends the child without running static destructors or exit handlers, so the code
    // reflects nothing but the opening of the display.
    std::_Exit(EXIT_SUCCESS);
}

TEST(DisplayDeathTest, OnlyAHeadlessDisplayDoesWithoutADesktop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(OpenWithoutDesktop({}), testing::ExitedWithCode(EXIT_FAILURE), "There is no display");
    EXPECT_EXIT(OpenWithoutDesktop({.headless = true}), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
}  // namespace Testing

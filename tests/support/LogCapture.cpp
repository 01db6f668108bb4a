/*
 * Gathers log lines in a list under a mutex, from which a test takes those it expects; errors left
 * at the end become test failures.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Testing {

using Engine::LogLevel;

LogCapture::LogCapture()
    : m_Sink([this](LogLevel level, std::string_view text) {
          const std::scoped_lock lock(m_Mutex);
          m_Lines.push_back({level, std::string(text)});
      }) {}

LogCapture::~LogCapture() {
    // The sink is still attached here, hence the lock. As the last member it is destroyed first,
    // before the list and the mutex that it uses.
    const std::scoped_lock lock(m_Mutex);
    for (const Line& line : m_Lines) {
        if (line.level >= LogLevel::Error) ADD_FAILURE() << "Unexpected in the log: " << line.text;
    }
}

int LogCapture::Take(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(m_Mutex);
    // The level has to be equal, not merely as high, while the text may stand anywhere in the
    // line.
    return static_cast<int>(std::erase_if(
        m_Lines, [&](const Line& line) { return line.level == level && line.text.find(text) != std::string::npos; }));
}

}  // namespace Testing

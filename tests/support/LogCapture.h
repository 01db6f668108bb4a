#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Testing {

/// Collects the log while it lives. An error or exception that the test has not taken by the end fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Removes the lines of this level that contain `text`, and says how many there were.
    int Take(Engine::LogLevel level, std::string_view text);

private:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };

    std::mutex m_Mutex;
    std::vector<Line> m_Lines;
    Engine::ScopedLogSink m_Sink;
};

}  // namespace Testing

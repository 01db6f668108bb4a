#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Playtest {

/// Prints the game's log and keeps its lines, across restarts, until a script takes them as expected.
class LogWatch {
public:
    /// What is printed and kept. A long run that keeps only the errors does not grow with the length of play.
    enum class Echo { Everything, ErrorsOnly };

    explicit LogWatch(Echo echo = Echo::Everything);

    /// Takes every error and exception that contains `text`, and says whether there was one.
    bool TakeErrors(std::string_view text);
    /// Takes the oldest message or warning that contains `text`, and says whether there was one.
    bool TakeMessage(std::string_view text);

    /// The oldest error or exception that has not been taken.
    std::optional<std::string> FirstError() const;

    /// From now on prints nothing, and of the lines that are no errors keeps only the last `kept`: for a long run that
    /// takes no message as expected and reports its errors itself.
    void KeepQuiet(size_t kept);
    /// The other lines that it keeps, oldest first.
    std::vector<std::string> Messages() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Messages;
    std::vector<std::string> m_Errors;
    std::optional<size_t> m_Kept;
    Engine::ScopedLogSink m_Sink;
};

}  // namespace Playtest

/*
 * Sorts log lines into errors and others as they arrive, and lets a caller search them and take
 * them out. The sink and the public methods share both lists and m_Kept, and hold m_Mutex while
 * they use them.
 */
#include "playtest/LogWatch.h"

#include <algorithm>
#include <cstddef>

namespace Playtest {
namespace {

auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

using Engine::LogLevel;

// m_Sink is declared last, so it starts after the lists and the mutex exist and stops before they
// go.
LogWatch::LogWatch(Echo echo)
    : m_Sink([this, echo](LogLevel level, std::string_view text) {
          if (echo == Echo::ErrorsOnly && level < LogLevel::Error) return;
          const std::scoped_lock lock(m_Mutex);
          if (!m_Kept) Engine::Log::Print(level, text);
          (level >= LogLevel::Error ? m_Errors : m_Messages).emplace_back(text);
          // Waits for twice the limit so as not to trim at every line: with 100 kept, the 201st
          // cuts the list back to 100.
          if (m_Kept && m_Messages.size() > 2 * *m_Kept) {
              m_Messages.erase(m_Messages.begin(), m_Messages.end() - static_cast<ptrdiff_t>(*m_Kept));
          }
      }) {}

bool LogWatch::TakeErrors(std::string_view text) {
    const std::scoped_lock lock(m_Mutex);
    return std::erase_if(m_Errors, Containing(text)) > 0;
}

bool LogWatch::TakeMessage(std::string_view text) {
    const std::scoped_lock lock(m_Mutex);
    const auto line = std::ranges::find_if(m_Messages, Containing(text));
    if (line == m_Messages.end()) return false;
    m_Messages.erase(line);
    return true;
}

std::optional<std::string> LogWatch::FirstError() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Errors.empty() ? std::nullopt : std::optional(m_Errors.front());
}

void LogWatch::KeepQuiet(size_t kept) {
    const std::scoped_lock lock(m_Mutex);
    m_Kept = kept;
}

std::vector<std::string> LogWatch::Messages() const {
    const std::scoped_lock lock(m_Mutex);
    // Between trims the list may exceed the limit: of 150 lines with 100 kept, the first 50 are
    // skipped.
    const size_t skipped = m_Kept && m_Messages.size() > *m_Kept ? m_Messages.size() - *m_Kept : 0;
    return {m_Messages.begin() + static_cast<ptrdiff_t>(skipped), m_Messages.end()};
}

}  // namespace Playtest

/*
 * Formats log lines and hands them to the current sink, or to standard error when there is none.
 * The sink and its replacement are guarded by one mutex, so lines from several threads arrive one
 * at a time. Each scoped sink keeps the one it displaced and puts it back at its end, so nested
 * sinks must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <typeinfo>

#include "engine/core/ClassName.h"

namespace Engine {
namespace {

// Recursive because a sink is called with the lock held and may itself write to the log.
std::recursive_mutex g_Mutex;
ScopedLogSink::Sink g_Sink;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Message: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Exception: return "exception: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(g_Mutex);
    if (g_Sink) return g_Sink(level, text);
    Print(level, text);
}

void Log::Exception(const std::exception& error) {
    Write(LogLevel::Exception, TextOf(error));
}

void Log::Exception(std::string_view message, const std::exception& cause) {
    Write(LogLevel::Exception, fmt::format("{} ---> {}", message, TextOf(cause)));
}

std::string Log::TextOf(const std::exception& error) {
    // The typeid of a reference gives the thrown object's own class, not std::exception.
    return fmt::format("{}: {}", SimpleClassName(typeid(error)), error.what());
}

void Log::Print(LogLevel level, std::string_view text) {
    // Not fmt::print, which throws when the stream is closed or its disk is full.
    const std::string line = fmt::format("{}{}\n", Prefix(level), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

ScopedLogSink::ScopedLogSink(Sink sink) {
    const std::scoped_lock lock(g_Mutex);
    m_Previous = std::exchange(g_Sink, std::move(sink));
}

ScopedLogSink::~ScopedLogSink() {
    const std::scoped_lock lock(g_Mutex);
    g_Sink = std::move(m_Previous);
}

}  // namespace Engine

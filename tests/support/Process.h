#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/Folders.h"

namespace Testing {

/// Asks again and again until `condition` holds. False when it still does not after a wait that even an overloaded
/// machine never needs.
bool Eventually(const std::function<bool()>& condition);

/// A program that a test has started, in an empty working directory. It never outlives this object or the test.
class Process {
public:
    /// `command` is read as env(1) reads its arguments, so it may begin with `-u NAME` and `NAME=value`.
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool IsRunning();
    /// Waits for its end. As in a shell, a program that a signal has ended gives 128 and the signal's number.
    int ExitCode();
    /// Asks it to end, and waits for that.
    int Terminate();

    /// What it has written so far, to standard output and standard error.
    std::string Output() const;
    std::filesystem::path WorkingDirectory() const { return m_Folder.Path(); }

    /// The processor time that all its threads have used so far, in seconds; and that of its main thread alone.
    double CpuSeconds() const;
    double MainThreadCpuSeconds() const;

private:
    TemporaryFolder m_Folder;
    pid_t m_Id = -1;
    std::optional<int> m_ExitCode;
};

/// Goes before a program that starts the graphics driver, which leaks.
inline constexpr const char* kNoLeakCheck = "LSAN_OPTIONS=detect_leaks=0";

/// One of the programs in the build's bin folder.
std::string Program(const std::string& name);

}  // namespace Testing

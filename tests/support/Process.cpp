/*
 * Starts programs as child processes and watches them from the test. The child's output goes to a
 * file in a folder of its own, from which Output reads it back. IsRunning collects the exit status
 * once and keeps it; ExitCode, Terminate and the destructor all build on that. Waiting is done by
 * Eventually, which polls until a condition holds or its time is up.
 */
#include "support/Process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 90s;
constexpr auto kPollInterval = 10ms;
constexpr const char* kOutputFile = "output.txt";
// What a shell, too, returns for a command that it cannot find.
constexpr int kCannotRun = 127;
// SIGTERM is 15, so a program that it ends gives 143.
constexpr int kSignalled = 128;

// Runs in the child after the fork, and either becomes the program or ends there.
[[noreturn]] void Become(const std::vector<char*>& arguments, const std::filesystem::path& folder) {
    // The kernel sends this signal when the thread that forked the child dies, so a crash that
    // skips the destructor still asks the program to end.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (chdir(folder.c_str()) == 0) {
        // O_CLOEXEC closes this descriptor when the program starts, while the copies that dup2
        // makes stay open.
        const int output = open(kOutputFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
    }
    // Unlike exit, this does not run the exit handlers or flush the buffers that were copied from
    // the test process.
    _exit(kCannotRun);
}

/// The user and system time of a process or thread, from its line in /proc.
double CpuSecondsIn(const std::filesystem::path& stat) {
    // The fields after the program's name, which is in brackets and may hold blanks.
    constexpr int kUserTimeField = 11;
    std::string line;
    std::getline(std::ifstream(stat), line);
    // The last bracket is the right one, as the name may hold brackets itself.
    const size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) throw std::runtime_error(stat.string() + " cannot be read");
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string skipped;
    for (int field = 0; field < kUserTimeField; ++field) fields >> skipped;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    // The times are in clock ticks: at 100 a second, 150 of user and 50 of system time make 2
    // seconds.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

Process::Process(std::vector<std::string> command) {
    // env replaces itself with the program, so m_Id is the id of the program itself.
    command.insert(command.begin(), "env");
    // The additional element stays null, which is how execvp finds the end. The others point into
    // `command`, which must not change from here on.
    std::vector<char*> arguments(command.size() + 1);
    for (size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

    m_Id = fork();
    if (m_Id < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (m_Id == 0) Become(arguments, m_Folder.Path());
}

Process::~Process() {
    Terminate();
}

bool Process::IsRunning() {
    // With WNOHANG, waitpid gives 0 while the child runs. After it has been collected the id may
    // belong to another process, so a known exit code stops the asking.
    if (int status = 0; !m_ExitCode && waitpid(m_Id, &status, WNOHANG) == m_Id) {
        m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    }
    return !m_ExitCode;
}

// A program that is still running after kPatience is killed, and the wait begins again.
int Process::ExitCode() {
    while (!Eventually([this] { return !IsRunning(); })) kill(m_Id, SIGKILL);
    return *m_ExitCode;
}

int Process::Terminate() {
    // Checked first so that no signal goes to an id that has already been collected.
    if (IsRunning()) kill(m_Id, SIGTERM);
    return ExitCode();
}

std::string Process::Output() const {
    return Engine::ReadFile(m_Folder.Path() / kOutputFile).value_or("");
}

std::string Program(const std::string& name) {
    return BuildFolder() / "bin" / name;
}

double Process::CpuSeconds() const {
    // Throws once the exit status has been collected, as the entry in /proc goes with it.
    return CpuSecondsIn(std::filesystem::path("/proc") / std::to_string(m_Id) / "stat");
}

double Process::MainThreadCpuSeconds() const {
    const std::string id = std::to_string(m_Id);
    return CpuSecondsIn(std::filesystem::path("/proc") / id / "task" / id / "stat");
}

}  // namespace Testing

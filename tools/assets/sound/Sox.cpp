#include "assets/sound/Sox.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "assets/common/Tool.h"

namespace AssetBuild {
namespace {

constexpr rlim_t kMaxBytes = sizeof(float) * kSampleRate * kMaxSoundSeconds;

[[noreturn]] void FailWithErrno(const std::string& what = "a temporary file") {
    throw std::system_error(errno, std::generic_category(), what);
}

/// A file without a name, which stands in for one of a child's standard streams.
class Stream {
public:
    Stream() {
        if (!m_File) FailWithErrno();
    }

    int Descriptor() const { return fileno(m_File.get()); }

    // NOLINTNEXTLINE(readability-make-member-function-const): it writes the stream's file.
    void Write(const Signal& signal) {
        const auto size = static_cast<ssize_t>(signal.size() * sizeof(float));
        if (size > 0 && pwrite(Descriptor(), signal.data(), size, 0) != size) FailWithErrno();
    }

    template <class Container>
    Container Read() const {
        const off_t size = lseek(Descriptor(), 0, SEEK_END);
        if (size < 0) FailWithErrno();
        constexpr size_t kItemSize = sizeof(typename Container::value_type);
        Container items(size / kItemSize, 0);
        if (!items.empty() && pread(Descriptor(), items.data(), items.size() * kItemSize, 0) != size) FailWithErrno();
        return items;
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> m_File{std::tmpfile(), std::fclose};
};

/// Gives the child's wait status.
int Run(const std::filesystem::path& program, std::vector<std::string> command, const std::array<Stream, 3>& streams) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        for (int number = 0; const Stream& stream : streams) dup2(stream.Descriptor(), number++);
        // An endless chain meets this limit whether it fills the output or a temporary file of its own.
        const rlimit fileSize{kMaxBytes, kMaxBytes};
        const rlimit noCore{};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        // Empty, because sox would take further options from it.
        std::array<char*, 1> environment{};
        execve(program.c_str(), arguments.data(), environment.data());
        _exit(EXIT_FAILURE);
    }

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) FailWithErrno(program.string());
    return status;
}

}  // namespace

Signal RunSox(const std::filesystem::path& sox, std::span<const std::string> effects, const Signal& input) {
    // -R makes noise repeatable, and -D leaves out the dither.
    std::vector<std::string> command = SplitWords(
        fmt::format("sox -R -D -r {0} -c 1 {1} -r {0} -c 1 -t f32 -", kSampleRate, input.empty() ? "-n" : "-t f32 -"));
    command.insert(command.end(), effects.begin(), effects.end());

    std::array<Stream, 3> streams;
    streams[STDIN_FILENO].Write(input);
    const int status = Run(sox, command, streams);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) {
        throw std::runtime_error(fmt::format("it lasts more than {} seconds", kMaxSoundSeconds));
    }
    // Warnings count too: each means that the sound is not what was written, clipped or cut short.
    const auto complaint = streams[STDERR_FILENO].Read<std::string>();
    if (status != 0 || !complaint.empty()) {
        throw std::runtime_error(complaint.empty() ? sox.string() + " failed" : complaint);
    }
    return streams[STDOUT_FILENO].Read<Signal>();
}

}  // namespace AssetBuild

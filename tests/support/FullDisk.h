#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Testing {

/// While it lives, every write of this process to a file fails.
class FullDisk {
public:
    FullDisk() : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        const rlimit none{0, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*m_Handler)(int);
    rlimit m_Limit{};
};

}  // namespace Testing

// A disk that is full beyond a size, for the cases of writes that fail whoever runs them (a folder
// without write access does not stop every user): while it lasts, no file of this process grows
// past `bytes`, and a write beyond fails instead of the signal ending the process.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace q2k::testing {

class DiskFullBeyond {
public:
    explicit DiskFullBeyond(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFullBeyond() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    DiskFullBeyond(const DiskFullBeyond&) = delete;
    DiskFullBeyond& operator=(const DiskFullBeyond&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace q2k::testing

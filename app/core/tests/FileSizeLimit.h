#pragma once
// A nearly full disk for one scope of a test: the files this process writes may grow to a
// given size only. A write past it writes what still fits and the next one fails, as on a
// disk that fills up (the system reports "File too large" where a full disk reports "No
// space left on device"); the signal that would end the process is ignored meanwhile.
#include <sys/resource.h>

#include <csignal>

namespace vorn::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

} // namespace vorn::test

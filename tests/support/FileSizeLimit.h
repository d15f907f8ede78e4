#pragma once

#include <csignal>
#include <functional>
#include <sys/resource.h>

// Runs fn while the file system takes no more than `bytes` of a file from this process, as a
// disk that fills up in the middle of a write. False when the limit could not be set.
inline bool withFileSizeLimit(rlim_t bytes, const std::function<void()> &fn)
{
    rlimit old {};
    if (getrlimit(RLIMIT_FSIZE, &old) != 0)
        return false;
    rlimit small = old;
    small.rlim_cur = bytes;
    // Past the limit a write fails instead of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
        std::signal(SIGXFSZ, oldHandler);
        return false;
    }
    fn();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    return true;
}

#pragma once

// While it lives, the file system takes no more than `bytes` bytes of any file from this
// process (a full disk, as a write sees it): writes beyond fail instead of raising SIGXFSZ.

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &mOld);
        rlimit small = mOld;
        small.rlim_cur = bytes;
        mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        mActive = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &mOld);
        std::signal(SIGXFSZ, mOldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return mActive; }

private:
    rlimit mOld {};
    void (*mOldHandler)(int) = nullptr;
    bool mActive = false;
};

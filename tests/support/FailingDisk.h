#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

namespace ember {

/// While it lives, no file of this process grows past a size, as on a disk that is full: a write past it
/// fails rather than ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        unlimited_ = limit_.rlim_cur;
        Set(bytes);
    }
    ~FileSizeLimit() {
        Lift();
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    void Set(rlim_t bytes) {
        limit_.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit_);
    }
    void Lift() { Set(unlimited_); }

private:
    void (*handler_)(int);
    rlimit limit_{};
    rlim_t unlimited_ = RLIM_INFINITY;
};

/// A folder made read-only for this process alone, which takes a mount namespace of its own for it (as root),
/// until it is mended or this goes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            why_ = "no mount namespace can be made here";
        } else if (mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            why_ = "the folder cannot be mounted on itself";
        } else {
            bMounted_ = true;
            if (mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                why_ = "the folder cannot be made read-only";
        }
    }
    ~ReadOnlyFolder() {
        if (bMounted_) umount(folder_.c_str());
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    /// Empty once it is read-only, else why it is not.
    const std::string& Why() const { return why_; }
    /// Lets it be written again, as a disk that is mended.
    bool Mend() { return mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND, nullptr) == 0; }

private:
    std::string folder_;
    std::string why_;
    bool bMounted_ = false;
};

}  // namespace ember

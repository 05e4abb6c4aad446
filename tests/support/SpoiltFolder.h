#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

/// A folder that writes fail in, as they do on a full disk or a read-only one, for as long as this object
/// lives. Root gets a real small tmpfs on the folder, in a mount namespace of the calling thread's own, so
/// that no mount outlives the process. Without mounts, a full disk is a limit on the size of any file that
/// the process writes, and a read-only folder one without the right to write, which holds for anyone but
/// root: `usable` is false for root there.
class SpoiltFolder {
public:
    enum Kind { kFull, kReadOnly };

    /// A full disk holds `room` bytes.
    SpoiltFolder(std::filesystem::path folder, Kind kind, long room = 64 * 1024)
        : folder_(std::move(folder)), kind_(kind) {
        std::filesystem::create_directories(folder_);
        if (geteuid() == 0 && canMount()) {
            mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", kind == kReadOnly ? MS_RDONLY : 0,
                             ("size=" + std::to_string(room)).c_str()) == 0;
        }
        if (mounted_) return;
        if (kind == kFull) {
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &limit_);
            const rlimit small{static_cast<rlim_t>(room), limit_.rlim_max};
            setrlimit(RLIMIT_FSIZE, &small);
        } else if (geteuid() == 0) {
            // Root writes into any folder that is not on a read-only file system.
            usable = false;
        } else {
            std::filesystem::permissions(
                folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        }
    }
    SpoiltFolder(const SpoiltFolder&) = delete;
    SpoiltFolder& operator=(const SpoiltFolder&) = delete;
    ~SpoiltFolder() {
        if (mounted_) {
            umount2(folder_.c_str(), MNT_DETACH);
        } else if (kind_ == kReadOnly) {
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
        } else {
            setrlimit(RLIMIT_FSIZE, &limit_);
        }
    }

    /// What a write that fails here is told, as `std::error_code::message` words it.
    [[nodiscard]] std::string reason() const {
        if (kind_ == kReadOnly) return std::strerror(mounted_ ? EROFS : EACCES);
        return std::strerror(mounted_ ? ENOSPC : EFBIG);
    }

    /// Gives a full disk room for some megabytes more, keeping what it holds.
    void makeRoom() {
        if (mounted_) {
            mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT, "size=16m");
        } else {
            setrlimit(RLIMIT_FSIZE, &limit_);
        }
    }

    bool usable = true;

private:
    static bool canMount() {
        static const bool can =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return can;
    }

    std::filesystem::path folder_;
    Kind kind_;
    bool mounted_ = false;
    rlimit limit_{};
};

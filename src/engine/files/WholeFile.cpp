#include "engine/files/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace engine {
namespace {

std::error_code lastError() {
    return {errno, std::system_category()};
}

/// Writes every byte and syncs them; the handle is closed in any case.
std::error_code writeAndClose(int handle, std::string_view bytes) {
    std::error_code error;
    while (!bytes.empty()) {
        const ssize_t count = write(handle, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = lastError();
            break;
        }
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    // A file system may tell of a full disk only when the data reach it.
    if (!error && fsync(handle) != 0 && errno != EINVAL) error = lastError();
    if (close(handle) != 0 && !error) error = lastError();
    return error;
}

/// Without this, a power cut soon after may lose the rename, and with it the new file.
void syncFolderOf(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

std::error_code replaceFile(const std::string& file, std::string_view bytes) {
    struct stat status {};
    if (lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        // A draft renamed over it would put a plain file in the place of a device, a pipe or a link.
        const int handle = open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
        return handle < 0 ? lastError() : writeAndClose(handle, bytes);
    }
    const std::string draft = file + '.' + std::to_string(getpid());
    const int handle = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (handle < 0) return lastError();
    std::error_code error = writeAndClose(handle, bytes);
    if (!error && std::rename(draft.c_str(), file.c_str()) != 0) error = lastError();
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    syncFolderOf(file);
    return {};
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Puts `bytes` into `file` whole or not at all. They are written beside it under a name of this process's
/// own (the file's name, a dot and the process id), synced, and renamed into its place, and then the folder
/// is synced; on any failure the draft is removed again, so that a full disk leaves the file as it was and
/// nothing beside it. A device or a pipe in the file's place is written as it stands. The error, or none.
[[nodiscard]] std::error_code replaceFile(const std::string& file, std::string_view bytes);

}  // namespace engine

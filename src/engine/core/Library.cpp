/*
 * Opens a shared library and looks up functions in it; a single failure makes complete_ false for
 * good.
 */
#include "engine/core/Library.h"

#include <dlfcn.h>

namespace engine {

Library::Library(const std::string& file)
    : handle_(dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL)), complete_(handle_ != nullptr) {}

void* Library::find(const char* function) {
    void* address = handle_ ? dlsym(handle_, function) : nullptr;
    complete_ = complete_ && address;
    return address;
}

}  // namespace engine

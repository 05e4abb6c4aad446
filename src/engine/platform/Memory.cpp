#include "engine/platform/Memory.h"

#include <cstdlib>  // which tells whether the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

/// The renderer's threads would each get an arena of their own, for the little that they allocate.
constexpr int kMostArenas = 2;

}  // namespace

void tuneAllocator() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kMostArenas);
#endif
}

void releaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine

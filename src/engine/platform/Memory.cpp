#include "engine/platform/Memory.h"

#include <cstdlib>  // which tells whether the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

/// Blocks from this size up get pages of their own, which go back to the system when freed. Left to itself
/// the allocator raises the bound to the largest block freed so far, so that a picture freed once is followed
/// by pictures laid among small blocks, and their space stays taken after they are gone.
constexpr int kOwnPagesFrom = 128 * 1024;
/// The renderer's threads would each get an arena of their own, for the little that they allocate.
constexpr int kMostArenas = 2;

}  // namespace

void tuneAllocator() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_ARENA_MAX, kMostArenas);
#endif
}

void releaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine

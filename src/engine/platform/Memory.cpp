#include "engine/platform/Memory.h"

#include <cstdlib>  // which tells whether the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

/// The renderer's threads would each get an arena of their own, for the little that they allocate.
constexpr int kMostArenas = 2;
/// The C library raises its threshold for giving a block a mapping of its own whenever such a block is
/// freed, after which a large picture lay in the heap and left a hole there when it went: some 12 MiB at
/// the peak of a visit. Fixed, a picture this large is mapped alone and given back when it goes. At 1 MiB
/// the pictures just under it still broke up the heap, which grew by 30 MiB over thirty visits; at 128 KiB
/// mapping the smaller blocks anew made the frames' own work slower.
constexpr int kLeastMappedBytes = 512 << 10;

}  // namespace

void tuneAllocator() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kMostArenas);
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
#endif
}

void releaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine

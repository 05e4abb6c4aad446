#include "engine/platform/Memory.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>  // which tells whether the C library is glibc
#include <mutex>
#include <thread>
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

/// How long a request to give the free pages back waits, so that one giving back serves all that come
/// meanwhile. The renderer frees a deleted texture's pixels when it next draws, within it.
constexpr std::chrono::milliseconds kGatheringTime{250};

/// Gives the free pages back on a thread of its own, once for each spell of requests.
class Releaser {
public:
    void ask() {
        {
            const std::scoped_lock lock(mutex_);
            isAsked_ = true;
        }
        wake_.notify_one();
    }

private:
    void run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [this] { return isAsked_; })) {
            wake_.wait_for(lock, stop, kGatheringTime, [] { return false; });
            if (stop.stop_requested()) return;
            isAsked_ = false;
            lock.unlock();
            releaseFreeMemory();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool isAsked_ = false;
    /// Last, so that it stops and is joined first, at exit.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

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

void releaseFreeMemorySoon() {
    static Releaser releaser;
    releaser.ask();
}

}  // namespace engine

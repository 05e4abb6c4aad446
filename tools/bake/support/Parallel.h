#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work`, which must not throw, for every item, on all cores.
template <typename Items, typename Work>
void forEachInParallel(const Items& items, Work work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& thread : threads) {
        thread = std::jthread([&] {
            for (size_t i = next++; i < items.size(); i = next++) {
                work(items[i]);
            }
        });
    }
}

}  // namespace bake

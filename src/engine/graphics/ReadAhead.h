#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/Assets.h"

namespace engine {

/// Works out something from each of some assets on another thread, one asset after the other in the order
/// given, and hands each result to the first who asks for it.
template <typename Result>
class ReadAhead {
public:
    /// Runs `work` on each asset's file, once however often it is listed. An asset that cannot be found is
    /// left out.
    void start(const std::vector<std::string>& paths, std::function<Result(const std::string& file)> work) {
        std::vector<std::pair<std::string, std::promise<Result>>> files;
        for (auto path = paths.begin(); path != paths.end(); ++path) {
            if (std::find(paths.begin(), path, *path) != path) continue;
            // Located here, because the search paths may change meanwhile.
            if (auto file = assets().locate(*path)) {
                pending_[*path] =
                    files.emplace_back(std::move(*file), std::promise<Result>()).second.get_future();
            }
        }
        forgetFinishedWorkers();
        workers_.push_back(
            std::async(std::launch::async, [files = std::move(files), work = std::move(work)]() mutable {
                for (auto& [file, result] : files) {
                    result.set_value(work(file));
                }
            }));
    }

    /// Runs `work` on another thread for a result that `take(key)` gives, after all that was queued before
    /// it: for results that take much memory while they are worked out. Then `done` is called there, once
    /// `take` would no longer wait. A result under the same key that nobody has taken is dropped.
    void queue(const std::string& key, std::function<Result()> work, std::function<void()> done) {
        std::promise<Result> result;
        pending_[key] = result.get_future();
        {
            const std::lock_guard lock(queue_->mutex);
            queue_->jobs.push_back({std::move(result), std::move(work), std::move(done)});
            if (std::exchange(queue_->isDraining, true)) return;
        }
        forgetFinishedWorkers();
        workers_.push_back(std::async(std::launch::async, [queue = queue_] {
            for (;;) {
                std::unique_lock lock(queue->mutex);
                if (queue->jobs.empty()) {
                    queue->isDraining = false;
                    return;
                }
                Job job = std::move(queue->jobs.front());
                queue->jobs.pop_front();
                lock.unlock();
                job.result.set_value(job.work());
                if (job.done) job.done();
            }
        }));
    }

    /// The result for an asset, once it is ready; no value when none was started.
    [[nodiscard]] std::optional<Result> take(const std::string& path) {
        auto started = pending_.extract(path);
        if (!started) return std::nullopt;
        return started.mapped().get();
    }

    /// A result still being worked out is dropped by its worker when done.
    void forget(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            pending_.erase(path);
        }
    }
    void forgetAll() { pending_.clear(); }
    [[nodiscard]] bool has(const std::string& path) const { return pending_.contains(path); }
    /// How many results have been started and not yet taken or forgotten.
    [[nodiscard]] int untaken() const { return static_cast<int>(pending_.size()); }
    /// Whether the result for an asset is still being worked out, so that `take` would wait for it.
    [[nodiscard]] bool isWorking(const std::string& path) const {
        const auto started = pending_.find(path);
        return started != pending_.end() &&
               started->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }

private:
    struct Job {
        std::promise<Result> result;
        std::function<Result()> work;
        std::function<void()> done;
    };
    struct Queue {
        std::mutex mutex;
        std::deque<Job> jobs;
        /// A worker takes the jobs one after the other until none is left.
        bool isDraining = false;
    };

    void forgetFinishedWorkers() {
        std::erase_if(workers_, [](const std::future<void>& worker) {
            return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    }

    std::map<std::string, std::future<Result>> pending_;
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
    /// Destroyed at exit, which waits for the results that nobody came for.
    std::vector<std::future<void>> workers_;
};

}  // namespace engine

#pragma once
// Work handed to the main thread: any thread posts, the frame loop drains at the end of each frame.
//
//   Post(fn)        from any thread; fn runs on the main thread at the next drain
//   Drain()         main thread: runs what was posted before the drain began, in posting order
//   PendingCount()  items waiting
//
// Items posted while a drain runs (also by the items themselves) wait for the next drain.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Returns the number of items run. When an item throws, the ones after it stay queued for the next drain.
    std::size_t Drain();
    std::size_t PendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine

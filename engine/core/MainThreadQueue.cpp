/*
 * Posted work collects in a locked list, which the drain swaps out whole so that the items run
 * with the mutex free.
 */
#include "engine/core/MainThreadQueue.h"

#include <utility>

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work)
        return;
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    // After a throw, next still names the failed item, which is dropped: of five items with index
    // 1 failing, 2 to 4 go back.
    std::size_t next = 0;
    try {
        for (; next < batch.size(); ++next)
            batch[next]();
    } catch (...) {
        // Put the untouched rest back in front of anything posted meanwhile.
        const std::lock_guard lock(mutex_);
        pending_.insert(pending_.begin(),
                        std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(next) + 1),
                        std::make_move_iterator(batch.end()));
        throw;
    }
    return batch.size();
}

std::size_t MainThreadQueue::PendingCount() const {
    const std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace engine

/*
 * Hands out textures by key and runs queued drawing jobs on a few short-lived threads, with all
 * state in one process-wide store behind one mutex and one condition variable. Get claims a key by
 * inserting its slot, draws with the mutex released, then marks the slot drawn and wakes whoever
 * waits for it. Ahead fills the queue and starts threads, which leave once the queue is empty;
 * Wait watches the queue and the count of running jobs.
 */
#include "game/content/PreparedTextures.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace Gameplay {

namespace {

constexpr unsigned kMostWorkers = 3;

struct Slot {
    // Set even when the drawing returned null, so a null texture is kept as the answer and not
    // drawn again.
    bool drawn = false;
    std::shared_ptr<engine::Texture2D> texture;
};

struct Store {
    std::mutex mutex;
    std::condition_variable changed;
    std::unordered_map<std::string, Slot> slots;  // a key is present from the moment someone draws it
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> workers;
    int busy = 0;   // workers running a job
    int alive = 0;  // workers that have not left Work
    bool stopping = false;

    ~Store() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            jobs.clear();
        }
        changed.notify_all();
        for (std::thread& worker : workers)
            worker.join();
    }

    void Work() {
        std::unique_lock lock(mutex);
        while (!stopping && !jobs.empty()) {
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            ++busy;
            // Jobs end in Get, which locks this same mutex, so it must be free while one runs.
            lock.unlock();
            job();
            lock.lock();
            --busy;
            changed.notify_all();
        }
        --alive;
    }
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

std::shared_ptr<engine::Texture2D> PreparedTextures::Get(const std::string& key, const Drawing& draw) {
    Store& store = TheStore();
    std::unique_lock lock(store.mutex);
    if (const auto found = store.slots.find(key); found != store.slots.end()) {
        Slot& slot = found->second;  // node-based map: the reference outlives other insertions
        store.changed.wait(lock, [&] { return slot.drawn; });
        return slot.texture;
    }
    // Inserting the slot before unlocking claims the key: later callers wait on it. A drawing must
    // therefore not ask for its own key.
    Slot& slot = store.slots[key];
    lock.unlock();
    std::shared_ptr<engine::Texture2D> texture = draw();
    if (texture != nullptr)
        engine::Texture2D::UploadAhead(texture);  // on the GPU too, before the scene that shows it
    lock.lock();
    slot.texture = std::move(texture);
    slot.drawn = true;
    store.changed.notify_all();
    return slot.texture;
}

void PreparedTextures::Ahead(std::vector<std::function<void()>> jobs) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    if (store.stopping)
        return;
    for (std::function<void()>& job : jobs)
        store.jobs.push_back(std::move(job));
    // Workers end when the queue is empty; once all have, they are joined before new ones start.
    if (store.alive == 0) {
        // Joining under the lock cannot deadlock: alive drops in a worker's last locked step.
        for (std::thread& worker : store.workers)
            worker.join();
        store.workers.clear();
    }
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    // With 8 cores and 5 queued jobs this is min(3, 7, 5) = 3; an unknown core count of 0 is taken
    // as 2 and gives one worker.
    const auto wanted = static_cast<int>(std::min<std::size_t>({kMostWorkers, cores - 1, store.jobs.size()}));
    while (store.alive < wanted) {
        ++store.alive;
        store.workers.emplace_back([&store] { store.Work(); });
    }
}

void PreparedTextures::Wait() {
    Store& store = TheStore();
    std::unique_lock lock(store.mutex);
    store.changed.wait(lock, [&] { return store.jobs.empty() && store.busy == 0; });
}

}  // namespace Gameplay

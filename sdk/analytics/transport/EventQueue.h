#pragma once
// The analytics transport's write-ahead queue: one SQLite row per accepted event (its wire message), in
// accept order, deleted once the tracker acknowledged it. With its counts in the same file, so that across
// runs accepted = acknowledged + pending + dropped (by reason).
//
//   EventQueue queue(dir / "analytics_queue.sqlite", 20000);   WAL; an empty path keeps it in memory
//   queue.Push(id, bytes)              its seq; one transaction: the row and the accepted count; over the cap the
//                                      oldest rows go first (dropped, reason "queue_full", one warning a run)
//   queue.PushMany(events)             the same for many events in one transaction (an older store's events)
//   queue.Next(after, count, bytes)    the oldest rows after seq `after`, at most `count` and, past the first
//                                      row, at most `bytes` of messages
//   queue.Acknowledge(seqs)            delivered: the rows go, counted acknowledged
//   queue.Drop(seqs, reason)           never deliverable: the rows go, counted under the reason
//   queue.SetAside(text, reason)       something that cannot become an event, kept (never sent) for a look
//   queue.Counts() / CountsText()      "accepted=.. acknowledged=.. pending=.. dropped=.. (reason=..) aside=.."
//
// A commit survives the process being killed at any instant (WAL, synchronous NORMAL). Rows that are gone
// (dropped by the cap while in flight) are counted once: by whoever removed them. A file that cannot be
// opened gives an in-memory queue with one error line. Thread-safe: the main thread pushes, the sender
// reads and removes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace veko {

class EventQueue {
public:
    static constexpr std::size_t kDefaultCap = 20000;

    struct Row {
        std::int64_t seq = 0;
        std::string id;
        std::string body;  // the serialized wire message
    };
    struct Counts {
        std::int64_t accepted = 0;
        std::int64_t acknowledged = 0;
        std::int64_t pending = 0;
        std::map<std::string, std::int64_t> dropped;
        std::int64_t aside = 0;

        std::int64_t Dropped() const;
    };

    explicit EventQueue(const std::filesystem::path& file, std::size_t cap = kDefaultCap);
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    bool Durable() const { return durable_; }
    std::size_t Cap() const { return cap_; }

    // The new row's seq; 0 (nothing changes) for an id the queue already holds, or when the commit failed
    // (an error line).
    std::int64_t Push(const std::string& id, const std::string& body);
    // How many were taken (ids already held are skipped); nothing when the commit failed.
    std::optional<std::size_t> PushMany(const std::vector<std::pair<std::string, std::string>>& events);
    std::vector<Row> Next(std::int64_t afterSeq, std::size_t maxCount, std::size_t maxBytes) const;
    void Acknowledge(const std::vector<std::int64_t>& seqs);
    void Drop(const std::vector<std::int64_t>& seqs, const std::string& reason);
    void SetAside(const std::string& text, const std::string& reason);

    Counts GetCounts() const;
    // The rows waiting, without reading the file.
    std::int64_t Pending() const;
    std::string CountsText() const;
    // The seq of the oldest row; 0 when empty.
    std::int64_t OldestSeq() const;

private:
    bool Exec(const char* sql) const;
    bool Commit(bool ok);
    void AddCountLocked(const std::string& name, std::int64_t by);
    std::int64_t DeleteLocked(const std::vector<std::int64_t>& seqs);
    std::size_t InsertLocked(const std::string& id, const std::string& body);
    void EvictOverCapLocked();
    void OpenLocked(const std::filesystem::path& file);

    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
    bool durable_ = false;
    const std::size_t cap_;
    std::int64_t pending_ = 0;
    bool warnedFull_ = false;
};

}  // namespace veko

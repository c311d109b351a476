#include "sdk/analytics/transport/EventQueue.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

#include "sdk/core/Log.h"

namespace veko {

namespace {

constexpr const char* kTag = "EventQueue";
constexpr const char* kAccepted = "accepted";
constexpr const char* kAcknowledged = "acknowledged";
constexpr const char* kDroppedPrefix = "dropped:";
constexpr const char* kQueueFull = "queue_full";

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            statement_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return statement_ != nullptr; }
    sqlite3_stmt* Get() const { return statement_; }
    void Bind(int index, std::int64_t value) const { sqlite3_bind_int64(statement_, index, value); }
    void Bind(int index, const std::string& text) const {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void BindBlob(int index, const std::string& bytes) const {
        sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() const { return statement_ != nullptr ? sqlite3_step(statement_) : SQLITE_ERROR; }
    void Reset() const {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                                : std::string();
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events(seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, "
    "body BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS counts(name TEXT PRIMARY KEY, value INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS aside(n INTEGER PRIMARY KEY AUTOINCREMENT, reason TEXT NOT NULL, "
    "body TEXT NOT NULL, at INTEGER NOT NULL);";

}  // namespace

std::int64_t EventQueue::Counts::Dropped() const {
    std::int64_t total = 0;
    for (const auto& [reason, count] : dropped)
        total += count;
    return total;
}

EventQueue::EventQueue(const std::filesystem::path& file, std::size_t cap) : cap_(cap > 0 ? cap : 1) {
    const std::lock_guard lock(mutex_);
    OpenLocked(file);
}

void EventQueue::OpenLocked(const std::filesystem::path& file) {
    if (!file.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db_, 1000);
            // NORMAL in WAL mode: a commit survives the process being killed; only a power cut may cost the
            // last ones, and it costs no fsync per event.
            if (Exec("PRAGMA journal_mode=WAL;") && Exec("PRAGMA synchronous=NORMAL;") && Exec(kSchema)) {
                durable_ = true;
            }
        }
        if (!durable_) {
            Log::Error("Cannot open the analytics queue " + file.string() + ": " +
                           (db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory") +
                           "; events are kept in memory for this run",
                       kTag);
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    if (db_ == nullptr) {
        sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        Exec(kSchema);
    }
    Statement count(db_, "SELECT COUNT(*) FROM events");
    pending_ = count.Step() == SQLITE_ROW ? count.Int(0) : 0;
}

EventQueue::~EventQueue() {
    sqlite3_close(db_);
}

bool EventQueue::Exec(const char* sql) const {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    Log::Error(std::string("Analytics queue: ") + (error != nullptr ? error : "error"), kTag);
    sqlite3_free(error);
    return false;
}

bool EventQueue::Commit(bool ok) {
    if (ok && Exec("COMMIT"))
        return true;
    Exec("ROLLBACK");
    return false;
}

void EventQueue::AddCountLocked(const std::string& name, std::int64_t by) {
    if (by == 0)
        return;
    Statement add(db_,
                  "INSERT INTO counts(name, value) VALUES(?1, ?2) "
                  "ON CONFLICT(name) DO UPDATE SET value = value + ?2");
    add.Bind(1, name);
    add.Bind(2, by);
    add.Step();
}

std::size_t EventQueue::InsertLocked(const std::string& id, const std::string& body) {
    Statement insert(db_, "INSERT OR IGNORE INTO events(id, body) VALUES(?1, ?2)");
    insert.Bind(1, id);
    insert.BindBlob(2, body);
    if (insert.Step() != SQLITE_DONE)
        return 0;
    return static_cast<std::size_t>(sqlite3_changes(db_));
}

void EventQueue::EvictOverCapLocked() {
    if (pending_ <= static_cast<std::int64_t>(cap_))
        return;
    Statement evict(db_, "DELETE FROM events WHERE seq IN (SELECT seq FROM events ORDER BY seq LIMIT ?1)");
    evict.Bind(1, pending_ - static_cast<std::int64_t>(cap_));
    if (evict.Step() != SQLITE_DONE)
        return;
    const std::int64_t gone = sqlite3_changes(db_);
    pending_ -= gone;
    AddCountLocked(std::string(kDroppedPrefix) + kQueueFull, gone);
    if (!warnedFull_) {
        warnedFull_ = true;
        Log::Warn("Analytics queue is full (" + std::to_string(cap_) +
                      " events): the oldest events are dropped, counted as " + kQueueFull,
                  kTag);
    }
}

std::int64_t EventQueue::Push(const std::string& id, const std::string& body) {
    const std::lock_guard lock(mutex_);
    if (!Exec("BEGIN IMMEDIATE"))
        return 0;
    if (InsertLocked(id, body) == 0) {
        Commit(false);
        return 0;
    }
    const std::int64_t seq = sqlite3_last_insert_rowid(db_);
    AddCountLocked(kAccepted, 1);
    ++pending_;
    EvictOverCapLocked();
    if (!Commit(true)) {
        --pending_;
        return 0;
    }
    return seq;
}

std::optional<std::size_t> EventQueue::PushMany(const std::vector<std::pair<std::string, std::string>>& events) {
    const std::lock_guard lock(mutex_);
    if (!Exec("BEGIN IMMEDIATE"))
        return std::nullopt;
    std::size_t taken = 0;
    for (const auto& [id, body] : events)
        taken += InsertLocked(id, body);
    AddCountLocked(kAccepted, static_cast<std::int64_t>(taken));
    const std::int64_t before = pending_;
    pending_ += static_cast<std::int64_t>(taken);
    EvictOverCapLocked();
    if (!Commit(true)) {
        pending_ = before;
        return std::nullopt;
    }
    // A large commit leaves a large log: folded into the file now, at start, rather than by the next
    // event's commit on the main thread.
    if (taken > 1000)
        Exec("PRAGMA wal_checkpoint(TRUNCATE);");
    return taken;
}

std::vector<EventQueue::Row> EventQueue::Next(std::int64_t afterSeq, std::size_t maxCount,
                                              std::size_t maxBytes) const {
    const std::lock_guard lock(mutex_);
    std::vector<Row> rows;
    Statement next(db_, "SELECT seq, id, body FROM events WHERE seq > ?1 ORDER BY seq LIMIT ?2");
    next.Bind(1, afterSeq);
    next.Bind(2, static_cast<std::int64_t>(maxCount));
    std::size_t bytes = 0;
    while (next.Step() == SQLITE_ROW) {
        Row row{next.Int(0), next.Text(1), next.Text(2)};
        if (!rows.empty() && bytes + row.body.size() > maxBytes)
            break;
        bytes += row.body.size();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::int64_t EventQueue::DeleteLocked(const std::vector<std::int64_t>& seqs) {
    // A batch is a run of rows read in order, so its seqs are ascending; rows between them that are not in
    // it are only possible when seqs skip, so runs of consecutive seqs go in one statement.
    Statement remove(db_, "DELETE FROM events WHERE seq BETWEEN ?1 AND ?2");
    std::int64_t gone = 0;
    for (std::size_t i = 0; i < seqs.size();) {
        std::size_t j = i;
        while (j + 1 < seqs.size() && seqs[j + 1] == seqs[j] + 1)
            ++j;
        remove.Bind(1, seqs[i]);
        remove.Bind(2, seqs[j]);
        if (remove.Step() == SQLITE_DONE)
            gone += sqlite3_changes(db_);
        remove.Reset();
        i = j + 1;
    }
    return gone;
}

void EventQueue::Acknowledge(const std::vector<std::int64_t>& seqs) {
    const std::lock_guard lock(mutex_);
    if (!Exec("BEGIN IMMEDIATE"))
        return;
    const std::int64_t gone = DeleteLocked(seqs);
    AddCountLocked(kAcknowledged, gone);
    if (Commit(true))
        pending_ -= gone;
}

void EventQueue::Drop(const std::vector<std::int64_t>& seqs, const std::string& reason) {
    const std::lock_guard lock(mutex_);
    if (!Exec("BEGIN IMMEDIATE"))
        return;
    const std::int64_t gone = DeleteLocked(seqs);
    AddCountLocked(kDroppedPrefix + reason, gone);
    if (Commit(true))
        pending_ -= gone;
}

void EventQueue::SetAside(const std::string& text, const std::string& reason) {
    const std::lock_guard lock(mutex_);
    Statement aside(db_, "INSERT INTO aside(reason, body, at) VALUES(?1, ?2, ?3)");
    aside.Bind(1, reason);
    aside.Bind(2, text);
    aside.Bind(3, std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count());
    aside.Step();
}

EventQueue::Counts EventQueue::GetCounts() const {
    const std::lock_guard lock(mutex_);
    Counts counts;
    counts.pending = pending_;
    Statement read(db_, "SELECT name, value FROM counts");
    while (read.Step() == SQLITE_ROW) {
        const std::string name = read.Text(0);
        if (name == kAccepted)
            counts.accepted = read.Int(1);
        else if (name == kAcknowledged)
            counts.acknowledged = read.Int(1);
        else if (name.starts_with(kDroppedPrefix))
            counts.dropped[name.substr(std::string_view(kDroppedPrefix).size())] = read.Int(1);
    }
    Statement aside(db_, "SELECT COUNT(*) FROM aside");
    counts.aside = aside.Step() == SQLITE_ROW ? aside.Int(0) : 0;
    return counts;
}

std::int64_t EventQueue::Pending() const {
    const std::lock_guard lock(mutex_);
    return pending_;
}

std::string EventQueue::CountsText() const {
    const Counts counts = GetCounts();
    std::string text = "accepted=" + std::to_string(counts.accepted) +
                       " acknowledged=" + std::to_string(counts.acknowledged) +
                       " pending=" + std::to_string(counts.pending) +
                       " dropped=" + std::to_string(counts.Dropped());
    if (!counts.dropped.empty()) {
        text += " (";
        bool first = true;
        for (const auto& [reason, count] : counts.dropped) {
            text += (first ? "" : " ") + reason + "=" + std::to_string(count);
            first = false;
        }
        text += ")";
    }
    return text + " aside=" + std::to_string(counts.aside) + (durable_ ? "" : " (in memory)");
}

std::int64_t EventQueue::OldestSeq() const {
    const std::lock_guard lock(mutex_);
    Statement oldest(db_, "SELECT MIN(seq) FROM events");
    return oldest.Step() == SQLITE_ROW ? oldest.Int(0) : 0;
}

}  // namespace veko

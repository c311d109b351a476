#pragma once
// Multicast event: subscribers are called in subscription order.
//
//   Event<Args...>::Subscribe(fn) -> EventToken   add a subscriber; keep the token to remove it
//   Event<Args...>::Unsubscribe(token)           remove it; false when the token is unknown (or empty)
//   Event<Args...>::Raise(args...)               call every subscriber present when the raise began
//
// Raise rules: a subscriber added during a raise is first called by the next raise; a subscriber removed
// during a raise is not called later in that raise; raises may nest. Main thread only.
//
// Example:
//   engine::Event<int> scored;
//   auto token = scored.Subscribe([](int points) { total += points; });
//   scored.Raise(10);
//   scored.Unsubscribe(token);

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Names one subscription; the empty token (id 0) names none.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken, EventToken) = default;
};

namespace detail {
// Token ids are unique across all events, so a token given to the wrong event removes nothing.
inline std::uint64_t NextEventTokenId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // An empty handler is not subscribed and gives the empty token.
    EventToken Subscribe(Handler handler) {
        if (!handler)
            return {};
        const EventToken token{detail::NextEventTokenId()};
        entries_.push_back({token.id, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    bool Unsubscribe(EventToken token) {
        if (!token)
            return false;
        for (auto& entry : entries_) {
            if (entry.id != token.id || !entry.handler)
                continue;
            entry.handler.reset();
            ++removed_;
            Sweep();
            return true;
        }
        return false;
    }

    void Raise(Args... args) {
        const RaiseScope scope(*this);
        const std::size_t count = entries_.size();  // later subscribers wait for the next raise
        for (std::size_t i = 0; i < count; ++i) {
            // Hold the handler: it may unsubscribe itself or grow the list while it runs.
            const std::shared_ptr<Handler> handler = entries_[i].handler;
            if (handler)
                (*handler)(args...);
        }
    }

    std::size_t SubscriberCount() const { return entries_.size() - removed_; }

    void Clear() {
        for (auto& entry : entries_) {
            if (entry.handler)
                ++removed_;
            entry.handler.reset();
        }
        Sweep();
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;  // null once removed
    };

    struct RaiseScope {
        explicit RaiseScope(Event& e) : event(e) { ++event.raiseDepth_; }
        ~RaiseScope() {
            --event.raiseDepth_;
            event.Sweep();
        }
        Event& event;
    };

    // Removed entries keep their place while a raise walks the list by index.
    void Sweep() {
        if (raiseDepth_ > 0 || removed_ == 0)
            return;
        std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
        removed_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t removed_ = 0;
    int raiseDepth_ = 0;
};

}  // namespace engine

#pragma once
// Completion handlers that run once: a raise runs the handlers present when it began and forgets them.
//
//   Add(fn)            keeps fn for the next raise (an empty fn is ignored)
//   RaiseOnce(args)    runs the kept handlers in order, once; handlers added meanwhile (a completion that
//                      starts the next show) wait for the next raise instead of being dropped with these
//   Clear(), Count()
//
// Main thread.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace veko {

template <typename... Args>
class OneShotHandlers {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) {
        if (handler)
            handlers_.push_back(std::move(handler));
    }
    void RaiseOnce(Args... args) {
        std::vector<Handler> current = std::exchange(handlers_, {});
        for (const Handler& handler : current)
            handler(args...);
    }
    void Clear() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace veko

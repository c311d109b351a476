#pragma once
// The last few results of costly work, each kept with whatever it was made from, for every thread: a later
// request for the very same input takes the kept result instead of doing the work again. Copies of one
// template (a sponge per level, say) ask for the same work over and over.
//
//   Find(matches)      the newest kept result for which matches(result) is true, or null
//   Keep(result)       keeps it as the newest; the oldest beyond kCapacity goes; returns it
//   SameBytes(a, b)    two vectors of plain values hold the very same bytes: what "the same input" means
//                      for geometry (-0 and +0 are told apart, like any other bytes)
//
// Example:
//   static auto* trees = new engine::RecentResults<BuiltTree, 4>;  // never destroyed: workers may be busy
//   auto tree = trees->Find([&](const BuiltTree& t) { return SameBytes(t.vertices, vertices); });
//   if (tree == nullptr)
//       tree = trees->Keep(Build(vertices));

#include <cstddef>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

template <typename Result, std::size_t kCapacity>
class RecentResults {
public:
    template <typename Matches>
    std::shared_ptr<const Result> Find(Matches matches) const {
        const std::lock_guard lock(mutex_);
        for (const std::shared_ptr<const Result>& result : recent_) {
            if (matches(*result))
                return result;
        }
        return nullptr;
    }

    std::shared_ptr<const Result> Keep(std::shared_ptr<const Result> result) {
        const std::lock_guard lock(mutex_);
        recent_.push_front(result);
        if (recent_.size() > kCapacity)
            recent_.pop_back();
        return result;
    }

private:
    mutable std::mutex mutex_;
    std::deque<std::shared_ptr<const Result>> recent_;  // newest first
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace engine {

/// Names one listener of one signal. 0 names none.
using ListenerId = std::uint64_t;

/// A list of listeners. They may add and remove listeners, themselves included, while they run: an emission
/// calls those that were there when it began, each in its own guard. A copy starts with no listeners, so a
/// cloned button does not inherit the actions of its original.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    ListenerId Add(Listener listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void Remove(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { listeners_.clear(); }
    /// Makes `listener` the only one.
    void Set(Listener listener) {
        Clear();
        Add(std::move(listener));
    }
    bool IsEmpty() const { return listeners_.empty(); }

    void Emit(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) {
            Guarded([&] { entry.second(args...); });
        }
    }

private:
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace engine

#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace OrvModel {

/// The handlers of one event, called in the order they were added. A handler may add others while it runs;
/// they are called from the next time on.
template <class... Arguments>
class CallbackList {
public:
    using Callback = std::function<void(Arguments...)>;

    void Add(Callback callback) { callbacks_.push_back(std::move(callback)); }
    CallbackList& operator+=(Callback callback) {
        Add(std::move(callback));
        return *this;
    }
    void Clear() { callbacks_.clear(); }
    bool Empty() const { return callbacks_.empty(); }

    void operator()(Arguments... arguments) const {
        const std::size_t count = callbacks_.size();
        for (std::size_t i = 0; i < count && i < callbacks_.size(); ++i) {
            // A copy, since the handler may clear the list.
            const Callback callback = callbacks_[i];
            callback(arguments...);
        }
    }

private:
    std::vector<Callback> callbacks_;
};

}  // namespace OrvModel

#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace OrvModel {

/// The handlers of one event, called in the order they were added. A handler may add others while it runs;
/// they are called from the next time on.
template <class... Arguments>
class CallbackList {
public:
    using Callback = std::function<void(Arguments...)>;

    void Add(Callback callback) { callbacks_.push_back(std::make_shared<Callback>(std::move(callback))); }
    CallbackList& operator+=(Callback callback) {
        Add(std::move(callback));
        return *this;
    }
    void Clear() { callbacks_.clear(); }
    bool Empty() const { return callbacks_.empty(); }

    void operator()(Arguments... arguments) const {
        const std::size_t count = callbacks_.size();
        for (std::size_t i = 0; i < count && i < callbacks_.size(); ++i) {
            // Held, since the handler may clear the list; shared, so that holding it allocates nothing.
            const std::shared_ptr<Callback> callback = callbacks_[i];
            (*callback)(arguments...);
        }
    }

private:
    std::vector<std::shared_ptr<Callback>> callbacks_;
};

}  // namespace OrvModel

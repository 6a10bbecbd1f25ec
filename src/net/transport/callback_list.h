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
    /// While the list is being called, the handlers it drops stay until the outermost call has finished.
    void Clear() {
        if (calling_ > 0) {
            for (std::shared_ptr<Callback>& callback : callbacks_) {
                dropped_.push_back(std::move(callback));
            }
        }
        callbacks_.clear();
    }
    bool Empty() const { return callbacks_.empty(); }

    void operator()(Arguments... arguments) const {
        const Calling calling(*this);
        const std::size_t count = callbacks_.size();
        for (std::size_t i = 0; i < count && i < callbacks_.size(); ++i) {
            // Reached through its own block, which stays where it is when the list grows, and which `Clear`
            // keeps while the list is being called: no count of owners is taken per call.
            Callback& callback = *callbacks_[i];
            callback(arguments...);
        }
    }

private:
    class Calling {
    public:
        explicit Calling(const CallbackList& list) : list_(list) { ++list_.calling_; }
        Calling(const Calling&) = delete;
        Calling& operator=(const Calling&) = delete;
        ~Calling() {
            if (--list_.calling_ == 0 && !list_.dropped_.empty()) {
                list_.dropped_.clear();
            }
        }

    private:
        const CallbackList& list_;
    };

    std::vector<std::shared_ptr<Callback>> callbacks_;
    mutable std::vector<std::shared_ptr<Callback>> dropped_;
    mutable int calling_ = 0;
};

}  // namespace OrvModel

#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace engine {

namespace detail {

/// What a target and its handles share.
struct Lifeline {
    bool alive = true;
    /// Once it is not alive: what to tell whoever uses it.
    std::string complaint;
};

[[noreturn]] void ThrowMissing(const Lifeline* lifeline);

}  // namespace detail

/// Base of everything that a `Handle` can refer to. A copy is a new target.
class Tracked {
public:
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    Tracked(const Tracked&) {}
    ~Tracked() { lifeline_->alive = false; }

    /// Makes every handle to this false; using one throws `complaint`.
    void Expire(std::string complaint) { *lifeline_ = {false, std::move(complaint)}; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<detail::Lifeline> lifeline_ = std::make_shared<detail::Lifeline>();
};

/// A checked reference that owns nothing: false once its target is destroyed, and throwing `MissingError` on
/// use. The handle from a failed lookup remembers what was asked for, and its error says so.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target != nullptr) {
            lifeline_ = static_cast<const Tracked*>(target)->lifeline_;
        }
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
        : target_(other.Get()), lifeline_(other.lifeline_) {}

    static Handle Missing(std::string complaint) {
        Handle handle;
        handle.lifeline_ = std::make_shared<detail::Lifeline>(detail::Lifeline{false, std::move(complaint)});
        return handle;
    }

    /// The target, or null when there is none.
    T* Get() const { return lifeline_ && lifeline_->alive ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (Get() == nullptr) {
            detail::ThrowMissing(lifeline_.get());
        }
        return *target_;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    template <class Other>
    friend class Handle;

    T* target_ = nullptr;
    std::shared_ptr<const detail::Lifeline> lifeline_;
};

}  // namespace engine

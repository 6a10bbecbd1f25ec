#pragma once

#include <mutex>

namespace OrvModel {

/// Tries once, without waiting, to take a lock, and holds it until `Dispose` or the end of its scope.
class TryLock {
public:
    explicit TryLock(std::recursive_mutex& mutex) : locked(mutex, std::try_to_lock) {}

    bool HasLock() const { return locked.owns_lock(); }
    void Dispose() { locked = {}; }

private:
    std::unique_lock<std::recursive_mutex> locked;
};

}  // namespace OrvModel

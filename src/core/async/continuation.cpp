#include "core/async/continuation.h"

#include <vector>

namespace OrvModel {

void Continuation::Free(std::coroutine_handle<> frame) {
    // Freeing a frame frees the routine that waits for it, and so on. The outermost call works the chain off
    // in a loop, because a long one would overflow the stack.
    thread_local std::vector<std::coroutine_handle<>>* backlog = nullptr;
    if (backlog != nullptr) {
        backlog->push_back(frame);
        return;
    }
    std::vector<std::coroutine_handle<>> waiting;
    backlog = &waiting;
    frame.destroy();
    while (!waiting.empty()) {
        frame = waiting.back();
        waiting.pop_back();
        frame.destroy();
    }
    backlog = nullptr;
}

}  // namespace OrvModel

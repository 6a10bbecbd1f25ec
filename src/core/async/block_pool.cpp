/*
 * Holds each thread's shelves and the hook that empties them when the thread ends.
 */
#include "core/async/block_pool.h"

namespace OrvModel::detail {

constinit thread_local BlockPool::Shelves BlockPool::shelves{};

void BlockPool::Register() noexcept {
    struct Reaper {
        ~Reaper() {
            // Set first, so that blocks freed later in the thread's end bypass the shelves.
            shelves.gone = true;
            for (std::size_t index = 0; index < kLargest / kGrain; ++index) {
                Shelf& shelf = shelves.bySize[index];
                while (shelf.first != nullptr) {
                    Free* block = shelf.first;
                    // The link lies inside the poisoned block; index 2 covers 48 bytes.
                    DRAVEL_POOL_UNPOISON(block, (index + 1) * kGrain);
                    shelf.first = block->next;
                    ::operator delete(block);
                }
                shelf.count = 0;
            }
        }
    };
    static thread_local Reaper reaper;
    shelves.registered = true;
}

}  // namespace OrvModel::detail

#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define DRAVEL_POOL_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define DRAVEL_POOL_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define DRAVEL_POOL_POISON(block, size) ((void)(block), (void)(size))
#define DRAVEL_POOL_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace OrvModel::detail {

/// Keeps the small blocks that routines and completion states are made in, by size, for the next one of the
/// same size, so that a routine called again and again costs no trip to the heap. Each thread keeps its own
/// blocks and gives them back to the heap when it ends; a block freed on another thread than the one that
/// made it stays with the thread that freed it.
class BlockPool {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 1024;

    static void* Allocate(std::size_t size) {
        if (size - 1 >= kLargest || shelves.gone) {
            return ::operator new(size);
        }
        Shelf& shelf = shelves.bySize[(size - 1) / kGrain];
        Free* block = shelf.first;
        if (block == nullptr) {
            return ::operator new(Rounded(size));
        }
        DRAVEL_POOL_UNPOISON(block, Rounded(size));
        shelf.first = block->next;
        --shelf.count;
        return block;
    }

    static void Deallocate(void* block, std::size_t size) noexcept {
        if (size - 1 >= kLargest || shelves.gone) {
            ::operator delete(block);
            return;
        }
        if (!shelves.registered) {
            Register();
        }
        Shelf& shelf = shelves.bySize[(size - 1) / kGrain];
        if (shelf.count >= kKeptPerSize) {
            ::operator delete(block);
            return;
        }
        shelf.first = ::new (block) Free{shelf.first};
        ++shelf.count;
        DRAVEL_POOL_POISON(block, Rounded(size));
    }

private:
    struct Free {
        Free* next;
    };
    struct Shelf {
        Free* first;
        std::size_t count;
    };
    /// Enough for a few thousand calls at once; past it, blocks go back to the heap.
    static constexpr std::size_t kKeptPerSize = 4096;
    struct Shelves {
        Shelf bySize[kLargest / kGrain];
        /// Whether the thread's end will give the blocks back, and whether it has.
        bool registered;
        bool gone;
    };

    static std::size_t Rounded(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }
    /// Arranges for the thread's blocks to go back to the heap when it ends.
    static void Register() noexcept;

    /// Plain data, so that it is there without a check on every use, and still there while the thread ends.
    static constinit thread_local Shelves shelves;
};

/// An allocator over the pool, for `std::allocate_shared`.
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::Deallocate(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace OrvModel::detail

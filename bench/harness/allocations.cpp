/*
 * Replaces the global allocation operators, so that each successful or failed use of plain
 * `operator new` adds one to a count kept per thread.
 */
#include "harness/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocationCount = 0;

}  // namespace

std::uint64_t bench::AllocationCount() {
    return allocationCount;
}

void* operator new(std::size_t size) {
    ++allocationCount;
    // `malloc(0)` may return null, which would pass for exhausted memory here.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

// In a file of their own, so no call site sees malloc and free inside them.

namespace {
std::atomic<long> allocations{0};
}

long allocationsSoFar() { return allocations.load(); }

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

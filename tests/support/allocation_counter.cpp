/*
 * Replaces the global operator new and delete with versions built on malloc and free, adding one
 * to a shared atomic counter per allocation. Counting windows are differences between two readings
 * of that counter, which is never reset.
 */
#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialized, so allocations made by other files' static constructors are counted too.
std::atomic<long long> gAllocations{0};
std::atomic<long long> gWindowStart{0};

void* Allocate(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the throwing forms would take for exhausted memory.
    return std::malloc(size ? size : 1);
}
}  // namespace

namespace legion::test {
long long AllocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}
void NoteAllocation() {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
}
void StartCountingAllocations() {
    // There is one start mark for the whole program, so a second start replaces the first and
    // windows cannot nest.
    gWindowStart.store(AllocationCount());
}
long long StopCountingAllocations() {
    return AllocationCount() - gWindowStart.load();
}
}  // namespace legion::test

void* operator new(std::size_t size) {
    if (void* p = Allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The size is not needed, because free finds the block from its pointer alone.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

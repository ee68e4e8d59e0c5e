/*
 * Replaces the global allocation operators with versions that bump a per-thread counter before
 * taking memory from the C heap. The throwing forms go through Allocate and the nothrow forms
 * straight to TryAllocate, so both kinds are counted in one place. The deletes just free and leave
 * the counter alone, which makes it a running total of requests, not of live blocks.
 */
#include "AllocCounter.h"

#include <cstdlib>
#include <new>

namespace {
// Starts from a constant in each thread, so touching it inside operator new needs no lock and no
// allocation of its own.
thread_local size_t t_allocations = 0;

// Null when out of memory; counts the attempt either way.
void* TryAllocate(size_t size, size_t align) {
    ++t_allocations;
    // malloc(0) may return null, which Allocate would take for a lack of memory and throw; one
    // byte avoids that.
    if (align <= alignof(std::max_align_t)) return std::malloc(size == 0 ? 1 : size);
    // aligned_alloc wants a non-zero multiple of the alignment.
    size_t rounded = size == 0 ? align : (size + align - 1) / align * align;
    // A request of 20 bytes aligned to 32 is rounded to 32, and one of 40 to 64. The result can be
    // released with plain free, as the aligned deletes do.
    return std::aligned_alloc(align, rounded);
}

void* Allocate(size_t size, size_t align) {
    if (void* p = TryAllocate(size, align)) return p;
    throw std::bad_alloc();
}

// Equal to the limit tested in TryAllocate, so the operators without an alignment take the malloc
// branch.
constexpr size_t kDefault = alignof(std::max_align_t);
}  // namespace

namespace AllocCounter {
// The total is never set back; callers compare two readings from the same thread.
size_t ThreadTotal() {
    return t_allocations;
}
}  // namespace AllocCounter

// Every form is replaced, so each allocation and its release pair up as malloc and free.
void* operator new(size_t size) {
    return Allocate(size, kDefault);
}
void* operator new[](size_t size) {
    return Allocate(size, kDefault);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return TryAllocate(size, kDefault);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return TryAllocate(size, kDefault);
}
void* operator new(size_t size, std::align_val_t align) {
    return Allocate(size, size_t(align));
}
void* operator new[](size_t size, std::align_val_t align) {
    return Allocate(size, size_t(align));
}
void* operator new(size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return TryAllocate(size, size_t(align));
}
void* operator new[](size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return TryAllocate(size, size_t(align));
}

// free ignores null, so deleting a null pointer needs no check here or in the other forms.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

/*
 * Stands in front of glibc's allocation functions: each wrapper passes the request on and adds the
 * block's usable size to a running total, and free takes it off again. Each change also raises a
 * shared high-water mark when the total passes it. A HeapPeak notes the total and resets the mark
 * to it when built, and bytes() then tells how far the mark has risen since.
 */
#include "bench/heapcounter.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <malloc.h>

// The C library's own allocator, under the names glibc exports for it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {

std::atomic<std::int64_t> g_held{0};
std::atomic<std::int64_t> g_peak{0};

void held(std::int64_t change) {
    // fetch_add returns the total from before the change, so the change is added once more to get
    // the new one.
    const std::int64_t now = g_held.fetch_add(change, std::memory_order_relaxed) + change;
    std::int64_t peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange loads the current mark into peak, so the loop ends as soon as another
    // thread has stored one at least as high.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

std::int64_t usable(void* p) { return p ? static_cast<std::int64_t>(malloc_usable_size(p)) : 0; }

void* counted(void* p) {
    held(usable(p));
    return p;
}

} // namespace

extern "C" {

void* malloc(std::size_t size) noexcept { return counted(__libc_malloc(size)); }
void* calloc(std::size_t count, std::size_t size) noexcept { return counted(__libc_calloc(count, size)); }
void free(void* p) noexcept {
    // The size has to be read while the block still exists.
    held(-usable(p));
    __libc_free(p);
}
void* realloc(void* p, std::size_t size) noexcept {
    // Read before the call, which may free p; growing from 24 to 40 usable bytes then counts as
    // 16.
    const std::int64_t before = usable(p);
    void* q = __libc_realloc(p, size);
    // A failed growth keeps the old block; a realloc to nothing frees it.
    if (q != nullptr || size == 0) {
        held(usable(q) - before);
    }
    return q;
}
void* memalign(std::size_t alignment, std::size_t size) noexcept { return counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return counted(__libc_memalign(alignment, size));
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    void* p = counted(__libc_memalign(alignment, size));
    if (p == nullptr) {
        return ENOMEM;
    }
    *out = p;
    return 0;
}

} // extern "C"

namespace quendrel::bench {

HeapPeak::HeapPeak() : m_start(g_held.load()) { g_peak.store(m_start); }

std::size_t HeapPeak::bytes() const {
    const std::int64_t peak = g_peak.load();
    return peak > m_start ? static_cast<std::size_t>(peak - m_start) : 0;
}

} // namespace quendrel::bench

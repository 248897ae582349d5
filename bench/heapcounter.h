#pragma once

#include <cstddef>
#include <cstdint>

namespace quendrel::bench {

// The most heap memory a piece of work held at once beyond what was held when it
// started, counted over every malloc, calloc, realloc and free of the program
// (Qt's pictures included, which operator new never sees). Linking heapcounter.cpp
// into a program puts the counting allocator in front of the C library's.
// One at a time: each starts the count of the peak afresh.
class HeapPeak {
public:
    HeapPeak();
    // Bytes, as the allocator handed them out (usable sizes).
    std::size_t bytes() const;

private:
    std::int64_t m_start;
};

} // namespace quendrel::bench

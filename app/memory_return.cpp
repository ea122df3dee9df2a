#include "app/memory_return.h"

#include <cstdlib> // names the C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void return_large_blocks_when_freed() {
#if defined(__GLIBC__)
    // The C library's own starting value, now fixed.
    constexpr int mapped_from = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, mapped_from);
#endif
}

#include "platform/memory.h"

#include <cstdlib>  // which C library this is, for the test below

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void KeepFreedMemory() {
#if defined(__GLIBC__)
  // The driver takes and frees some 200 KB at the top of the heap every frame, which the library
  // would hand back and map afresh each time. Each thread's heap may keep this much free at its
  // top, which a trim does not reach, so more would cost memory.
  constexpr int kKept = 4 << 20;
  mallopt(M_TRIM_THRESHOLD, kKept);
#endif
}

void ReturnFreeMemory() {
  // Under the address sanitizer its own allocator owns the heap, and the C library's trim walks
  // arenas nobody set up, which can crash on a thread of its own.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  malloc_trim(0);
#endif
}

std::future<void> ReturnFreeMemoryAside() {
  return std::async(std::launch::async, ReturnFreeMemory);
}

}  // namespace platform

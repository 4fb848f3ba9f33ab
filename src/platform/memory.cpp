#include "platform/memory.h"

#include <cstdlib>  // which C library this is, for the test below

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void KeepFreedMemory() {
#if defined(__GLIBC__)
  // Fixed thresholds, where the library's own would rise only once a large block had come and
  // gone by the system.
  constexpr int kKept = 64 << 20, kMappedApart = 32 << 20;
  mallopt(M_TRIM_THRESHOLD, kKept);
  mallopt(M_MMAP_THRESHOLD, kMappedApart);
#endif
}

void ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

std::future<void> ReturnFreeMemoryAside() {
  return std::async(std::launch::async, ReturnFreeMemory);
}

}  // namespace platform

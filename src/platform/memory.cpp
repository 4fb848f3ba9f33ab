#include "platform/memory.h"

#include <cstdlib>  // which C library this is, for the test below

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

std::future<void> ReturnFreeMemoryAside() {
  return std::async(std::launch::async, ReturnFreeMemory);
}

}  // namespace platform

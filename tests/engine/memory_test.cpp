#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

#include "platform/memory.h"

namespace {

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Blocks this small come from the heap itself, not from mappings of their own.
constexpr std::size_t kBlockBytes = 32 * 1024;
constexpr int kBlocks = 640;  // 20 MB

TEST(HeapMemory, FreedPagesBetweenHeldBlocksGoBackToTheSystemWhenAsked) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps freed memory in quarantine";
#endif
  for (const bool aside : {false, true}) {
    SCOPED_TRACE(aside ? "on a thread of its own" : "at once");
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < kBlocks; ++i) {
      blocks.push_back(std::make_unique<char[]>(kBlockBytes));
      std::memset(blocks.back().get(), 1, kBlockBytes);
    }
    // The last block stays held, so that the freed ones are a hole the heap cannot simply shrink
    // by.
    const std::unique_ptr<char[]> held = std::move(blocks.back());
    blocks.clear();
    const double beforeMegabytes = ResidentMegabytes();
    aside ? platform::ReturnFreeMemoryAside().get() : platform::ReturnFreeMemory();
    EXPECT_LT(ResidentMegabytes(), beforeMegabytes - 10);
    EXPECT_EQ(held[0], 1);
  }
}

}  // namespace

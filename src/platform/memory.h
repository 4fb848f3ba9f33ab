#pragma once

#include <future>

namespace platform {

// Hands the heap's free pages back to the system. Without it the process keeps the size of the
// largest thing it ever held, in holes between what it still holds.
void ReturnFreeMemory();
// The same on a thread of its own: walking the whole heap takes the better part of a millisecond,
// which a frame cannot spare. Done when the future is.
std::future<void> ReturnFreeMemoryAside();

}  // namespace platform

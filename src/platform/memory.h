#pragma once

#include <future>

namespace platform {

// Lets the heap keep what is freed rather than hand it back at once, as it otherwise does with
// anything of a few hundred kilobytes: a frame that takes and frees the same buffers would have the
// system map and zero fresh pages for them every time. What is kept goes back with the calls below.
void KeepFreedMemory();

// Hands the heap's free pages back to the system. Without it the process keeps the size of the
// largest thing it ever held, in holes between what it still holds.
void ReturnFreeMemory();
// The same on a thread of its own: walking the whole heap takes the better part of a millisecond,
// which a frame cannot spare. Done when the future is.
std::future<void> ReturnFreeMemoryAside();

}  // namespace platform

#pragma once

namespace platform {

// Hands the heap's free pages back to the system. Without it the process keeps the size of the
// largest thing it ever held, in holes between what it still holds.
void ReturnFreeMemory();

}  // namespace platform

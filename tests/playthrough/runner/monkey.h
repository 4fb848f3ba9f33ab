#pragma once

#include "runner/stage.h"

namespace playthrough {

// Shared by the runs of one monkey, each in its own process.
struct MonkeyTally {
  std::int64_t framesLeft;
  std::uint32_t modesReached = 0;  // a bit for each of ModeFolders()
};

// Random taps, drags and keys, until the game quits or the frames run out.
void PlayLikeAMonkey(Stage& stage, std::uint64_t seed, MonkeyTally& tally);

}  // namespace playthrough

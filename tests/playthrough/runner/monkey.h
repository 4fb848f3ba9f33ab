#pragma once

#include "runner/stage.h"

namespace playthrough {

// Random taps, drags and keys, until the game quits or `framesLeft` runs out.
void PlayLikeAMonkey(Stage& stage, std::uint64_t seed, std::int64_t& framesLeft);

}  // namespace playthrough

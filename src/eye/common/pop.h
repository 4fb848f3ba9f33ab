#pragma once

#include "engine/engine.h"

namespace eye {

// Swells the node for `seconds`, and ends as it sets off back to its own size, which takes as long.
inline Routine Pop(Ref<Node> node, float seconds, float scale = 1.3f) {
  ScaleTo(*node, Uniform(scale), {.time = seconds});
  co_await Seconds(seconds);
  ScaleTo(*node, Uniform(1), {.time = seconds});
}

}  // namespace eye

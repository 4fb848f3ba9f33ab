#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

template <class Value>
struct Keyframe {
  float time;
  Value value;
  Ease ease = Ease::InOutSine;  // of the way to this key
};

inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

// The track's value at `time`: the first key's before it, the last key's after it. A switch (bool)
// holds each key's value until the next key.
template <class Value>
Value Sample(const std::vector<Keyframe<Value>>& track, float time) {
  const auto next = std::ranges::upper_bound(track, time, {}, &Keyframe<Value>::time);
  if (next == track.begin()) return track.front().value;
  if (next == track.end()) return track.back().value;
  const auto& last = *std::prev(next);
  if constexpr (std::is_same_v<Value, bool>) {
    return last.value;
  } else {
    const float t = (time - last.time) / (next->time - last.time);
    return Lerp(last.value, next->value, Eased(next->ease, t));
  }
}

}  // namespace engine

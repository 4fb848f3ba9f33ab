#pragma once

#include <glm/gtc/noise.hpp>

#include "engine/core/math.h"

namespace engine {

// Two-dimensional Perlin noise from 0 to 1: smooth, and the same for the same point every run.
inline float PerlinNoise(float x, float y) {
  return Clamp01(glm::perlin(glm::vec2(x, y)) * 0.5f + 0.5f);
}

}  // namespace engine

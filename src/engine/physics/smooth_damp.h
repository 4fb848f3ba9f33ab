#pragma once

#include <limits>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace engine {

// A critically damped spring that follows a moving target without overshooting it, for cameras
// and anything that eases after something. `velocity` is the spring's own state: keep it between
// calls (or start it from zero each time for a softer pull). `smoothTime` is roughly the time it
// takes to get there; `maxSpeed` caps the speed in units a second.
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float deltaTime = DeltaTime(),
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime,
                float deltaTime = DeltaTime(),
                float maxSpeed = std::numeric_limits<float>::infinity());
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime,
                float deltaTime = DeltaTime(),
                float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine

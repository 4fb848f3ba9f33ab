/*
 * Eases a float, Vec2 or Vec3 towards a target, with one template, Follow, behind the three public
 * overloads. The spring keeps nothing here: its speed lives in the caller's `velocity`, which a
 * step reads and rewrites.
 */
#include "engine/physics/smooth_damp.h"

namespace engine {
namespace {

float Length(float value) { return std::abs(value); }
template <class V>
float Length(const V& value) {
  return glm::length(value);
}

float Dot(float a, float b) { return a * b; }
template <class V>
float Dot(const V& a, const V& b) {
  return glm::dot(a, b);
}

// One step of the spring, solved exactly for its position and approximated for the decay.
template <class V>
V Follow(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  // Catches NaN too, leaves `velocity` alone, and keeps the division by deltaTime below from
  // meeting zero.
  if (!(deltaTime > 0)) return current;
  smoothTime = std::max(smoothTime, 1e-4f);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // Stands in for exp(-x): smoothTime 0.5 and deltaTime 0.1 give omega 4, x 0.4 and decay 0.670.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  V change = current - target;
  // The lag that maxSpeed allows: 10 units a second over 0.5 seconds caps it at 5 units. An
  // infinite speed caps nothing.
  const float maxChange = maxSpeed * smoothTime;
  if (const float length = Length(change); length > maxChange)
    change = change * (maxChange / length);
  const V goal = current - change;  // the target, brought within reach
  const V pull = (velocity + change * omega) * deltaTime;
  velocity = (velocity - pull * omega) * decay;
  V next = goal + (change + pull) * decay;
  // Never past the real target.
  if (Dot(target - current, next - target) > 0) {
    next = target;
    // `next` is the target by now, so this is zero and the spring rests there.
    velocity = (next - target) / deltaTime;
  }
  return next;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  return Follow(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  return Follow(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  // Follow needs one type for position and speed, so the speed goes through a glm::vec3 and back.
  glm::vec3 speed = velocity;
  const glm::vec3 next =
      Follow(glm::vec3(current), glm::vec3(target), speed, smoothTime, deltaTime, maxSpeed);
  velocity = speed;
  return next;
}

}  // namespace engine

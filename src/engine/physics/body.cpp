/*
 * Moves bodies in the physics step: gathered force and gravity change velocity, velocity changes
 * position, and a pending MoveTo replaces that motion once. Contacts then ask how far a body has
 * come.
 */
#include "engine/physics/body.h"

#include "engine/game.h"
#include "engine/physics/bodies.h"

namespace engine {

void Body::MoveTo(Vec2 position) { target_ = Vec3(position.x, position.y, node().Position().z); }

void Body::AddForce(Vec2 force, Axes axes) {
  if (axes == Axes::Own) {
    const float turn = glm::radians(node().Rotation().z);
    const Vec2 x(std::cos(turn), std::sin(turn));
    force = x * force.x + Vec2(-x.y, x.x) * force.y;
  }
  force_ += force;
}

void Body::OnEnable() { Game::Current().bodies.Add(*this); }
void Body::OnDisable() { Game::Current().bodies.Remove(*this); }

void Body::Step(float seconds) {
  if (!kinematic) {
    // A mass of zero or less ignores the force, which avoids dividing by zero.
    const Vec2 pull = Vec2(0, -kGravity * gravityScale) + (mass > 0 ? force_ / mass : Vec2(0));
    velocity = Vec3(velocity + glm::vec3(pull * seconds, 0));
  }
  // Cleared for a kinematic body too, so no old force acts once it stops being kinematic.
  force_ = Vec2(0);
  const bool still = velocity == Vec3();
  if (!target_ && still) return;  // a still body leaves its node's pose alone
  Node& self = node();
  self.SetPosition(target_ ? *std::exchange(target_, std::nullopt)
                           : Vec3(self.Position() + velocity * seconds));
}

Vec3 Body::SweepSince(std::uint64_t step) {
  if (sweptStep_ == step) return sweep_;
  const Vec3 now = node().Position();
  // Only consecutive steps give a sweep: measured at steps 7 and 8 it is the distance between, at
  // 7 and 9 it is zero.
  sweep_ = sweptStep_ + 1 == step ? Vec3(now - sweptFrom_) : Vec3();
  sweptFrom_ = now;
  sweptStep_ = step;
  return sweep_;
}

void Bodies::Remove(Body& body) {
  std::erase_if(bodies_, [&](const Ref<Body>& ref) { return !ref || ref.get() == &body; });
}

void Bodies::Step(float seconds) {
  // Goes over a copy, so the list may change meanwhile.
  for (const Ref<Body>& body : std::vector(bodies_)) {
    if (body && body->IsLive()) Guarded(body->node().name, [&] { body->Step(seconds); });
  }
}

}  // namespace engine

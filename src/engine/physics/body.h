#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Downward, in world units a second squared.
inline constexpr float kGravity = 9.81f;

// Owns the triggers on its node and below, and hears their contacts too; they never touch each
// other. In each physics step it also moves its node in world units: gravity and forces change
// its velocity, and the velocity its position. Nothing pushes back: there is no solid contact.
// A body stands still until it is given a velocity, a force or a gravity scale.
class Body final : public Component {
 public:
  enum class Axes { World, Own };

  // Reached at the next step in place of that step's motion, whatever moves the parents
  // meanwhile. The flat form keeps the node's depth.
  void MoveTo(Vec3 position) { target_ = position; }
  void MoveTo(Vec2 position);
  // Acts for the next step only: the velocity gains force x step / mass. `Own` turns it with the
  // node's rotation about z. Ignored by a kinematic body.
  void AddForce(Vec2 force, Axes axes = Axes::World);

  Vec3 velocity;  // world units a second
  // Times kGravity, pulling towards -y. Ignored by a kinematic body.
  float gravityScale = 0;
  // Moved only by its velocity and MoveTo.
  bool kinematic = false;
  float mass = 1;
  // For a fast body among thin volumes: its volumes are swept from where the last step left them,
  // so that no step can carry it through an obstacle unseen.
  bool continuous = false;

 private:
  friend class Bodies;
  friend class Contacts;

  void OnEnable() override;
  void OnDisable() override;
  void Step(float seconds);

  std::optional<Vec3> target_;
  Vec2 force_{0};
  // How far it has come since the contacts of the step before `step` saw it; nothing if they did
  // not. The same all through one step.
  Vec3 SweepSince(std::uint64_t step);

  Vec3 sweptFrom_;
  Vec3 sweep_;
  std::uint64_t sweptStep_ = ~std::uint64_t{0};
};

}  // namespace engine

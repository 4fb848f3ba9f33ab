/*
 * Turns a collider's shape into an upright rectangle, in screen pixels or world units depending on
 * the map it goes through.
 */
#include "engine/physics/collider.h"

#include "engine/core/screen.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Rect BoundsThrough(const Collider& collider, const Affine& map) {
  if (collider.shape == Collider::Shape::Box) {
    return map.Bounds(Rect::Around(collider.offset, collider.size));
  }
  // A circle stays round under an uneven scale, and takes the larger.
  const float scale = std::max(glm::length(map.xAxis), glm::length(map.yAxis));
  // A diameter of 2 under a scale of 3 by 1 gives a 6 by 6 square.
  return Rect::Around(map(collider.offset), Vec2(collider.size.x * scale));
}

}  // namespace

Rect Collider::ScreenBounds() const { return BoundsThrough(*this, node().ToScreen()); }
Rect Collider::WorldRect() const { return BoundsThrough(*this, ToWorld()); }

Affine Collider::ToWorld() const {
  const glm::mat4& world = node().WorldMatrix();
  // Takes x and y of the two axis columns and the translation, dropping depth.
  return {Vec2(world[0]), Vec2(world[1]), Vec2(world[3])};
}

WorldBox Collider::Bounds() const {
  const Rect rect = WorldRect();
  return {glm::vec3(rect.min, 0), glm::vec3(rect.max, 0)};
}

}  // namespace engine

/*
 * Tests two flat colliders through Box2D: FlatShape already holds world units, so both transforms
 * stay identity, and a collapsed collider is turned away before its shape is built.
 */
#include "engine/physics/overlap.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/flat_shape.h"
#include "engine/scene/node.h"

namespace engine {

bool Overlap(const Collider& first, const Collider& second) {
  if (first.ToWorld().Collapsed() || second.ToWorld().Collapsed()) return false;
  b2Transform identity;
  identity.SetIdentity();
  return b2TestOverlap(FlatShape(first).get(), 0, FlatShape(second).get(), 0, identity, identity);
}

}  // namespace engine

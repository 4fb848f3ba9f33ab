#include "engine/physics/overlap.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/screen.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Box2D's tolerances suit lengths near 1, so shapes are handed over in world units.
b2Vec2 InWorld(Vec2 pixel) {
  const Vec3 point = ScreenToWorld(pixel);
  return {point.x, point.y};
}

class PlacedShape {
 public:
  explicit PlacedShape(const Collider& collider) : round_(collider.shape == Shape::Circle) {
    if (round_) {
      const Rect bounds = collider.ScreenBounds();
      circle_.m_p = InWorld(bounds.Centre());
      circle_.m_radius = bounds.Size().x / 2 / kPixelsPerWorldUnit;
      return;
    }
    // The overlap test reads only the corners, in any winding, so mirrored boxes need no care.
    const Affine box =
        collider.node().ToScreen() * Affine::Onto(Rect::Around(collider.offset, collider.size));
    box_.m_radius = 0;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      box_.m_vertices[box_.m_count++] = InWorld(box(corner));
    }
  }

  const b2Shape* get() const { return round_ ? static_cast<const b2Shape*>(&circle_) : &box_; }

 private:
  using Shape = Collider::Shape;

  bool round_;
  b2CircleShape circle_;
  b2PolygonShape box_;
};

}  // namespace

bool Overlap(const Collider& first, const Collider& second) {
  if (first.node().ToScreen().Collapsed() || second.node().ToScreen().Collapsed()) return false;
  b2Transform identity;
  identity.SetIdentity();
  return b2TestOverlap(PlacedShape(first).get(), 0, PlacedShape(second).get(), 0, identity,
                       identity);
}

}  // namespace engine

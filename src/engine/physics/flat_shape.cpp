#include "engine/physics/flat_shape.h"

namespace engine {

FlatShape::FlatShape(const Collider& collider) : round_(collider.shape == Collider::Shape::Circle) {
  if (round_) {
    const Rect bounds = collider.WorldRect();
    circle_.m_p = ToBox2D(bounds.Centre());
    circle_.m_radius = bounds.Size().x / 2;
    return;
  }
  // The overlap test reads only the corners, in any winding, so mirrored boxes need no care; a
  // ray needs them anticlockwise, so a mirrored box is walked the other way.
  const Affine box =
      collider.ToWorld() * Affine::Onto(Rect::Around(collider.offset, collider.size));
  std::array<Vec2, 4> corners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
  if (box.Determinant() < 0) std::ranges::reverse(corners);
  box_.m_radius = 0;
  for (const Vec2 corner : corners) box_.m_vertices[box_.m_count++] = ToBox2D(box(corner));
  // Normals are what a ray and a point test read.
  for (int i = 0; i < 4; ++i) {
    const b2Vec2 edge = box_.m_vertices[(i + 1) % 4] - box_.m_vertices[i];
    box_.m_normals[i] = b2Cross(edge, 1.0f);
    box_.m_normals[i].Normalize();
  }
  box_.m_centroid = ToBox2D(box(Vec2(0.5f)));
}

}  // namespace engine

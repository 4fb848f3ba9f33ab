/*
 * Cuts convex shapes by keeping, for each line, the corners on its inner side and adding a point
 * where an edge crosses it. Within chains four such cuts, and each operation returns a new
 * polygon.
 */
#include "engine/render/polygon.h"

namespace engine {

Polygon::Polygon(const Rect& area)
    : corners_{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, count_(4) {}

void Polygon::Append(Vec2 corner) {
  // Corners beyond the array's 18 are dropped. A cut adds at most one to a convex shape, so a
  // rectangle has space for 14 cuts.
  if (count_ < corners_.size()) corners_[count_++] = corner;
}

Polygon Polygon::Cut(Vec2 point, Vec2 normal) const {
  Polygon kept;
  for (std::size_t i = 0; i < count_; ++i) {
    const Vec2 from = corners_[i];
    const Vec2 to = corners_[(i + 1) % count_];
    const float fromDepth = glm::dot(from - point, normal);
    const float toDepth = glm::dot(to - point, normal);
    if (fromDepth >= 0) kept.Append(from);
    // Depths of 3 and -1 put the new corner 3 / 4 of the way along. A corner right on the line has
    // depth 0 and is not added twice.
    if (fromDepth * toDepth < 0)
      kept.Append(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

Polygon Polygon::Within(const Rect& area) const {
  if (std::ranges::all_of(corners(), [&](Vec2 corner) { return area.Contains(corner); })) {
    return *this;
  }
  return Cut(area.min, {1, 0}).Cut(area.min, {0, 1}).Cut(area.max, {-1, 0}).Cut(area.max, {0, -1});
}

Polygon Polygon::Mapped(const Affine& map) const {
  Polygon mapped;
  for (const Vec2 corner : corners()) mapped.Append(map(corner));
  return mapped;
}

Polygon Polygon::Unmapped(const Affine& map) const {
  Polygon unmapped;
  for (const Vec2 corner : corners()) unmapped.Append(map.Undo(corner));
  return unmapped;
}

Rect Polygon::Bounds() const {
  Rect bounds{corners_[0], corners_[0]};
  for (const Vec2 corner : corners()) {
    bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  }
  return bounds;
}

bool Polygon::IsUprightRectangle() const {
  const Rect bounds = Bounds();
  return count_ == 4 && std::ranges::all_of(corners(), [&](Vec2 corner) {
           // A corner of the bounds is at distance 0 both ways; a diamond's tip is far from one
           // pair of edges and fails.
           const Vec2 fromEdge = glm::min(corner - bounds.min, bounds.max - corner);
           return fromEdge.x + fromEdge.y < 0.01f;
         });
}

}  // namespace engine

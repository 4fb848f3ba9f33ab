#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace engine {

// A small convex shape. Fills, slices and masks all cut sprites down before they are drawn, so
// none of them breaks a batch.
class Polygon {
 public:
  Polygon() = default;
  explicit Polygon(const Rect& area);

  // The part on the side of the line through `point` that `normal` points to.
  Polygon Cut(Vec2 point, Vec2 normal) const;
  Polygon Within(const Rect& area) const;
  Polygon Mapped(const Affine& map) const;
  Polygon Unmapped(const Affine& map) const;
  Rect Bounds() const;
  bool IsUprightRectangle() const;

  bool Empty() const { return count_ < 3; }
  std::span<const Vec2> corners() const { return {corners_.data(), count_}; }

 private:
  void Append(Vec2 corner);

  std::array<Vec2, 18> corners_{};
  std::size_t count_ = 0;
};

}  // namespace engine

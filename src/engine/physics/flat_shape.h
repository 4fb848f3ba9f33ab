#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/collider.h"

namespace engine {

// A collider as Box2D sees it, in world units, which suit its tolerances.
class FlatShape {
 public:
  explicit FlatShape(const Collider& collider);

  const b2Shape* get() const { return round_ ? static_cast<const b2Shape*>(&circle_) : &box_; }

 private:
  bool round_;
  b2CircleShape circle_;
  b2PolygonShape box_;
};

inline b2Vec2 ToBox2D(Vec2 point) { return {point.x, point.y}; }

}  // namespace engine

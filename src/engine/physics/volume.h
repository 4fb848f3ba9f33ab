#pragma once

#include "engine/physics/trigger.h"

namespace engine {

// A trigger volume for the 3D games, in the node's own units: it follows the node's whole pose,
// depth included. It meets only other volumes.
class Volume final : public Trigger {
 public:
  enum class Shape { Box, Sphere };

  Volume(Shape shape, Vec3 size, Vec3 offset) : shape(shape), size(size), offset(offset) {}

  bool IsSolid() const override { return true; }
  WorldBox Bounds() const override;

  Shape shape;
  Vec3 size;  // a sphere's diameter is size.x
  Vec3 offset;
};

}  // namespace engine

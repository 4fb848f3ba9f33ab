#pragma once

#include "engine/physics/body.h"
#include "engine/physics/trigger.h"

namespace engine {

// A flat trigger in the node's own units. It follows the node's pose and knows nothing of its
// picture; z never matters to it.
class Collider final : public Trigger {
 public:
  enum class Shape { Box, Circle };

  Collider(Shape shape, Vec2 size, Vec2 offset) : shape(shape), size(size), offset(offset) {}

  // In screen pixels, through the fixed view.
  Rect ScreenBounds() const;
  // In world units, as rays and point tests measure.
  Rect WorldRect() const;
  // From the node's own plane to the world's, in world units.
  Affine ToWorld() const;

  bool IsSolid() const override { return false; }
  WorldBox Bounds() const override;

  Shape shape;
  Vec2 size;  // a circle's diameter is size.x
  Vec2 offset;
};

}  // namespace engine

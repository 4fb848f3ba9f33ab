#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A trigger in the node's own units. It follows the node's pose and knows nothing of its picture.
// Switching it, or its node, off ends its contacts inside that call.
class Collider final : public Component {
 public:
  enum class Shape { Box, Circle };

  Collider(Shape shape, Vec2 size, Vec2 offset) : shape(shape), size(size), offset(offset) {}

  // In screen pixels.
  Rect ScreenBounds() const;

  Shape shape;
  Vec2 size;  // a circle's diameter is size.x
  Vec2 offset;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Owns the colliders on its node and below, and hears their contacts too. They never touch each
// other.
class Body final : public Component {};

}  // namespace engine

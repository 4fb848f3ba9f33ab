#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Fades the node and everything below it as one.
class CanvasGroup final : public Component {
 public:
  explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}

  float alpha;
  bool takesPointer = true;
};

// What is below the node shows, and takes the pointer, only inside this upright rectangle.
class RectMask final : public Component {
 public:
  explicit RectMask(Vec2 size, Vec2 offset = {0, 0}) : area(Rect::Around(offset, size)) {}

  Rect area;
};

// An unseen rectangle that takes the pointer.
class HitArea final : public Component {
 public:
  explicit HitArea(Rect area) : area(area) {}

  Rect area;
};

// Sets the alpha of the node's canvas group, or else that of its graphic's colour.
void SetNodeAlpha(Node& node, float alpha);

// What a node's masks and groups pass down to it and its children.
struct Inherited {
  Inherited();
  Inherited Through(const Node& node) const;

  Rect clip;  // in screen pixels
  float alpha = 1;
  bool takesPointer = true;
};

}  // namespace engine

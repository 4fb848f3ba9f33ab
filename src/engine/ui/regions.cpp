/*
 * Works out how groups and masks affect what lies below them, and sets a node's alpha.
 */
#include "engine/ui/regions.h"

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace engine {

void SetNodeAlpha(Node& node, float alpha) {
  if (auto* group = node.Get<CanvasGroup>()) {
    group->alpha = alpha;
  } else {
    node.Require<Graphic>().color.a = alpha;
  }
}

Inherited::Inherited() : clip{{0, 0}, kScreenSize} {}

Inherited Inherited::Through(const Node& node) const {
  Inherited below = *this;
  // Groups multiply, so 0.5 inside 0.5 gives 0.25, and once one refuses the pointer nothing below
  // can take it back.
  if (const auto* group = node.Get<CanvasGroup>(); group && group->IsEnabled()) {
    below.alpha *= Clamp01(group->alpha);
    below.takesPointer &= group->takesPointer;
  }
  if (const auto* mask = node.Get<RectMask>(); mask && mask->IsEnabled()) {
    // Overlapping with the inherited clip means a nested mask can only narrow it.
    below.clip = clip.Overlap(node.ToScreen().Bounds(mask->area));
  }
  return below;
}

}  // namespace engine

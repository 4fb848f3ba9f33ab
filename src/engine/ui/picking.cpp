#include "engine/ui/picking.h"

#include "engine/ui/image.h"
#include "engine/ui/regions.h"

namespace engine {
namespace {

const Node* PickWithin(const Node& node, Vec2 pixel, const Inherited& above) {
  if (!node.IsActive()) return nullptr;
  const Inherited here = above.Through(node);
  if (!here.takesPointer || here.alpha <= 0 || !here.clip.Contains(pixel)) return nullptr;
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (const Node* hit = PickWithin(node.ChildAt(i), pixel, here)) return hit;
  }
  for (const Rect& area : PointerAreas(node)) {
    if (area.Empty()) continue;
    const Affine toScreen = node.ToScreen();
    if (!toScreen.Collapsed() && area.Contains(toScreen.Undo(pixel))) return &node;
  }
  return nullptr;
}

}  // namespace

const Node* Pick(const Node& scope, Vec2 pixel) { return PickWithin(scope, pixel, {}); }

const Node* HandlerOf(const Node* node, PointerEvent event) {
  for (; node; node = node->Parent()) {
    for (int i = 0; i < node->ComponentCount(); ++i) {
      const auto* handler = dynamic_cast<const PointerHandler*>(&node->ComponentAt(i));
      if (handler && handler->IsEnabled() && handler->Handles(event)) return node;
    }
  }
  return nullptr;
}

std::array<Rect, 2> PointerAreas(const Node& node) {
  std::array<Rect, 2> areas;
  if (const auto* hitArea = node.Get<HitArea>(); hitArea && hitArea->IsEnabled()) {
    areas[0] = hitArea->area;
  }
  const auto* image = node.Get<Image>();
  if (image && image->takesPointer && image->IsEnabled() && image->ShownAlpha() > 0) {
    areas[1] = image->Area();
  }
  return areas;
}

}  // namespace engine

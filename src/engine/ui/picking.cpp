/*
 * Finds the node under a screen pixel and, from there, the node that handles an event. Pick walks
 * the tree from the front backwards, passing clip, alpha and pointer permission down in Inherited,
 * and tests each node's PointerAreas in that node's own units. When cameras show the world, the
 * pixel is first turned into each camera's flat coordinates. HandlerOf then climbs from the hit
 * towards the root.
 */
#include "engine/ui/picking.h"

#include "engine/core/screen.h"
#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/regions.h"

namespace engine {
namespace {

// Returns the deepest hit. An inactive, invisible or pointerless node, or one whose clip excludes
// the pixel, rules out its whole subtree, so no child can be hit through it.
const Node* PickWithin(const Node& node, Vec2 pixel, const Inherited& above) {
  if (!node.IsActive()) return nullptr;
  const Inherited here = above.Through(node);
  if (!here.takesPointer || here.alpha <= 0 || !here.clip.Contains(pixel)) return nullptr;
  // Later children lie on top, and children lie over their parent, so they are tried last to first
  // and before the node's own areas.
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (const Node* hit = PickWithin(node.ChildAt(i), pixel, here)) return hit;
  }
  for (const Rect& area : PointerAreas(node)) {
    if (area.Empty()) continue;
    const Affine toScreen = node.ToScreen();
    // A collapsed transform, such as a scale of 0, has no inverse to bring the pixel back through.
    if (!toScreen.Collapsed() && area.Contains(toScreen.Undo(pixel))) return &node;
  }
  return nullptr;
}

// The topmost of the children for which `wanted` holds.
template <class Wanted>
const Node* PickAmong(const Node& parent, Vec2 pixel, const Inherited& above, Wanted wanted) {
  // The parent itself is not tested, and its own masks and groups are not applied: `above` goes to
  // the children as it is.
  for (int i = parent.ChildCount() - 1; i >= 0; --i) {
    const Node& child = parent.ChildAt(i);
    if (!wanted(child)) continue;
    if (const Node* hit = PickWithin(child, pixel, above)) return hit;
  }
  return nullptr;
}

// Canvases and what persists take the pointer first, then what the cameras show, the last drawn
// first. Only flat views can be picked in.
const Node* PickThroughCameras(const std::vector<Camera*>& cameras, Vec2 pixel) {
  World& world = Game::Current().world;
  const auto onScreen = [](const Node& node) { return IsOnScreenLayer(node); };
  if (const Node* hit = PickAmong(world.Persistent(), pixel, {}, onScreen)) return hit;
  if (const Node* hit = PickAmong(world.SceneRoot(), pixel, {}, onScreen)) return hit;
  // Inherited starts out clipped to the screen's rectangle in pixels. Points here are in the
  // camera's flat coordinates, where that rectangle would reject valid hits, so the clip is opened
  // wide.
  Inherited unclipped;
  unclipped.clip = {Vec2(-1e9f), Vec2(1e9f)};
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    const Camera& looking = **camera;
    // The viewport is in shares of the screen: (0.5, 0) to (1, 1) covers its right half.
    const Rect area{looking.viewport.min * kScreenSize, looking.viewport.max * kScreenSize};
    if (looking.projection != Projection::Orthographic || !looking.IsUsable() ||
        !area.Contains(pixel)) {
      continue;
    }
    const Affine view = looking.FlatView();
    if (view.Collapsed()) continue;
    const Vec2 flat = view.Undo(pixel);
    for (const Node* root : looking.Roots()) {
      const auto shown = [&](const Node& node) {
        return !IsOnScreenLayer(node) && !looking.LeavesOut(node);
      };
      // The scene root also holds the canvases, which were tried above with the raw pixel, so its
      // children are filtered. Any other root is searched whole.
      const Node* hit = root == &world.SceneRoot() ? PickAmong(*root, flat, unclipped, shown)
                                                   : PickWithin(*root, flat, unclipped);
      if (hit) return hit;
    }
  }
  return nullptr;
}

}  // namespace

const Node* Pick(const Node& scope, Vec2 pixel) {
  const std::vector<Camera*> cameras = Camera::InOrder();
  // A narrower scope, or a world with no cameras, is searched directly in screen pixels.
  if (cameras.empty() || &scope != &Game::Current().world.Root()) {
    return PickWithin(scope, pixel, {});
  }
  return PickThroughCameras(cameras, pixel);
}

// A node whose handlers are disabled or decline the event is passed over and the climb goes on. A
// null node gives null.
const Node* HandlerOf(const Node* node, PointerEvent event) {
  for (; node; node = node->Parent()) {
    for (int i = 0; i < node->ComponentCount(); ++i) {
      const auto* handler = dynamic_cast<const PointerHandler*>(&node->ComponentAt(i));
      if (handler && handler->IsEnabled() && handler->Handles(event)) return node;
    }
  }
  return nullptr;
}

// Slot 0 is the hit area's and slot 1 the image's. One that does not apply stays a default
// rectangle, which PickWithin skips as empty.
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

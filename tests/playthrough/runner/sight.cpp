/*
 * Finds nodes in the current game's tree and tells where on the screen a pointer could press them.
 * Walk does the searching for the whole file, and Pick decides what lies on top at a pixel.
 * ReachFor brings the two together: it maps a node's pointer areas to the screen, clips them, and
 * has UncoveredPoint try spots in those that are large enough.
 */
#include "runner/sight.h"

#include "engine/game.h"
#include "engine/ui/picking.h"

namespace playthrough {
namespace {

constexpr float kBannerHeight = 100;
// Half a pixel under 96, so that a side which comes out at 95.7 once mapped to the screen still
// passes.
constexpr float kSmallestHitArea = 95.5f;

// Parents come before their children. With activeOnly, an inactive node hides its whole subtree.
void Walk(const Node& node, bool activeOnly, const std::function<void(const Node&)>& visit) {
  if (activeOnly && !node.IsActive()) return;
  visit(node);
  for (int i = 0; i < node.ChildCount(); ++i) Walk(node.ChildAt(i), activeOnly, visit);
}

// Tries the centre first, then points three tenths of the size away: for x from 200 to 300, that
// is 250, 280 and 220. A hit on a descendant counts as the node's own.
std::optional<Vec2> UncoveredPoint(const Node& node, const Rect& area) {
  for (const float y : {0.f, 0.3f, -0.3f}) {
    for (const float x : {0.f, 0.3f, -0.3f}) {
      const Vec2 point = area.Centre() + area.Size() * Vec2(x, y);
      const Node* hit = Pick(Game::Current().InputScope(), point);
      if (hit && hit->IsWithin(node)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

void ForEachNode(const std::function<void(const Node&)>& visit) {
  Walk(Game::Current().world.Root(), false, visit);
}

std::vector<const Node*> ActiveNodesWhere(const std::function<bool(const Node&)>& wanted) {
  std::vector<const Node*> found;
  Walk(Game::Current().world.Root(), true, [&](const Node& node) {
    if (wanted(node)) found.push_back(&node);
  });
  return found;
}

const Node* HandlerAt(Vec2 pixel) {
  return HandlerOf(Pick(Game::Current().InputScope(), pixel), PointerEvent::Down);
}

std::optional<Rect> LargestPointerArea(const Node& node) {
  std::optional<Rect> largest;
  Walk(node, true, [&](const Node& part) {
    for (const Rect& own : PointerAreas(part)) {
      const Rect area = part.ToScreen().Bounds(own);
      if (own.Empty() || glm::all(glm::greaterThanEqual(area.Size(), kScreenSize - 1.f))) continue;
      if (!largest || area.Size().x * area.Size().y > largest->Size().x * largest->Size().y) {
        largest = area;
      }
    }
  });
  return largest;
}

// The obstacle has meaning only while the point is empty; it is not cleared when a point is found.
Reach ReachFor(const Node* node) {
  if (!node) return {{}, "there is no such node"};
  if (!node->IsActive()) return {{}, "it is inactive"};
  if (const auto* button = node->Get<Button>(); button && !button->interactable) {
    return {{}, "it is not interactable"};
  }
  // A full-screen ad lies over the banner too.
  const Rect clear{{0, 0}, kScreenSize - Vec2(0, IsGameSuspended() ? 0 : kBannerHeight)};
  Reach reach{{}, "nothing of it takes the pointer"};
  bool largeEnough = false;
  Walk(*node, true, [&](const Node& part) {
    for (const Rect& own : PointerAreas(part)) {
      if (own.Empty() || reach.point) continue;
      const Rect area = part.ToScreen().Bounds(own).Overlap(clear);
      // Measured after clipping: a button 120 high with 40 of it under the banner has 80 left and
      // fails.
      if (std::min(area.Size().x, area.Size().y) >= kSmallestHitArea) {
        largeEnough = true;
        reach = {UncoveredPoint(*node, area), "something covers it"};
      } else if (!largeEnough) {
        reach.obstacle = "less than 96 x 96 pixels of it are on screen and clear of the banner";
      }
    }
  });
  return reach;
}

}  // namespace playthrough

#include "engine/physics/queries.h"

#include "engine/game.h"
#include "engine/physics/flat_shape.h"

namespace engine {
namespace {

// Box2D keeps its precision over lengths like a screen's, so an endless ray stops far beyond one.
constexpr float kFarthest = 1e4f;

std::vector<const Node*> PathTo(const Node& node) {
  std::vector<const Node*> path;
  for (const Node* step = &node; step; step = step->Parent()) path.push_back(step);
  std::ranges::reverse(path);
  return path;
}

// Tree order is drawing order, so what comes later is on top.
bool DrawnAbove(const Node& first, const Node& second) {
  const std::vector<const Node*> a = PathTo(first), b = PathTo(second);
  const auto [left, right] = std::ranges::mismatch(a, b);
  if (left == a.end()) return false;  // `first` holds `second`, which is drawn over it
  if (right == b.end()) return true;
  return (*left)->SiblingIndex() > (*right)->SiblingIndex();
}

// Each flat collider that is on, can be touched and sits on a layer of `mask`.
template <class Visit>
void ForEachFlat(LayerMask mask, Visit&& visit) {
  Game::Current().contacts.ForEachOn([&](Trigger& trigger) {
    auto* collider = dynamic_cast<Collider*>(&trigger);
    if (!collider || !mask.Contains(collider->node().layer) || collider->ToWorld().Collapsed()) {
      return;
    }
    visit(*collider);
  });
}

b2Transform Identity() {
  b2Transform identity;
  identity.SetIdentity();
  return identity;
}

}  // namespace

std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  if (!(length > 0) || !(glm::length(direction) >= 1e-6f)) {  // NaN too
    LogDebug("A ray of no length from ({}, {}) meets nothing", origin.x, origin.y);
    return std::nullopt;
  }
  direction = glm::normalize(direction);
  length = std::min(length, kFarthest);
  const b2RayCastInput ray{ToBox2D(origin), ToBox2D(origin + direction * length), 1};
  std::optional<RayHit> first;
  ForEachFlat(mask, [&](Collider& collider) {
    const FlatShape shape(collider);
    RayHit hit{collider, origin, -direction, 0};
    b2RayCastOutput met;
    if (!shape.get()->TestPoint(Identity(), ray.p1)) {
      if (!shape.get()->RayCast(&met, ray, Identity(), 0)) return;
      hit.distance = met.fraction * length;
      hit.point = origin + direction * hit.distance;
      hit.normal = {met.normal.x, met.normal.y};
    }
    const bool nearer = !first || hit.distance < first->distance;
    const bool level = first && hit.distance == first->distance;
    if (nearer || (level && DrawnAbove(collider.node(), first->collider->node()))) first = hit;
  });
  return first;
}

Collider* ColliderAt(Vec2 point, LayerMask mask) {
  Collider* top = nullptr;
  ForEachFlat(mask, [&](Collider& collider) {
    if (!FlatShape(collider).get()->TestPoint(Identity(), ToBox2D(point))) return;
    if (!top || DrawnAbove(collider.node(), top->node())) top = &collider;
  });
  return top;
}

}  // namespace engine

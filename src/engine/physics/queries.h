#pragma once

#include <limits>
#include <optional>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace engine {

// What a ray met first.
struct RayHit {
  Ref<Collider> collider;
  Vec2 point{0};       // in world units
  Vec2 normal{0};      // of the edge met; against the ray for one that starts inside
  float distance = 0;  // from the origin, in world units: 0 for a ray that starts inside
};

// The first flat collider that is on along the ray from `origin`, in world units, triggers and
// all, among those whose node's layer is in `mask`. A ray that starts inside a collider hits it at
// its origin. Of several met at one distance, the one drawn on top counts. A ray of no length
// meets nothing, and says so in the debug log.
std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction,
                              float length = std::numeric_limits<float>::infinity(),
                              LayerMask mask = {});

// The flat collider that is on, holds `point` (world units) and is drawn on top, as a pointer
// finds it; null for none.
Collider* ColliderAt(Vec2 point, LayerMask mask = {});

}  // namespace engine

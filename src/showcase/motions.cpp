/*
 * Moves nodes by the frame time or by the clock.
 */
#include "showcase/motions.h"

namespace showcase {

void TunnelFlight::OnUpdate() {
  Node& flier = node();
  flier.SetLocalPosition(flier.LocalPosition() + Vec3(0, 0, speed * DeltaTime()));
  float farthest = flier.Position().z;
  for (const Ref<Node>& ring : rings) farthest = std::max(farthest, ring->Position().z);
  for (const Ref<Node>& ring : rings) {
    if (ring->Position().z >= flier.Position().z - ringLength) continue;
    // Grows with each ring moved, so two rings passed in one frame land a ring length apart.
    farthest += ringLength;
    ring->SetPosition({0, 0, farthest});
  }
}

void Hop::OnUpdate() {
  const float phase = std::fmod(Now(), seconds) / seconds;
  // A parabola: 0 at phase 0, the full height at 0.5, since 4 * 0.5 * 0.5 is 1.
  node().SetLocalPosition(rest_ + Vec3(0, height * 4 * phase * (1 - phase), 0));
}

}  // namespace showcase

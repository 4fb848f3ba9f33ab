/*
 * Builds pointing and glowing hints as a plain holder node with one animated sprite under it, and
 * returns the holder. The sprite is sized, turned and placed before Pulse, Spin or Bob is called,
 * since those take the pose of that moment as their starting point. OneRingAtATime then picks
 * which of several sibling hints can be seen.
 */
#include "kit/hints.h"

#include "kit/motion.h"

namespace kit {

Node& HintHand(Node& parent, std::string name) {
  Node& hint = parent.Child(std::move(name));
  Pulse(hint.Sprite("Hand", "kit/hand").Turned(24), 0.88f, 0.4f);
  return hint;
}

Node& TargetRing(Node& parent, std::string name, float radius) {
  constexpr float kDrawnRadius = 51;
  Node& hint = parent.Child(std::move(name));
  Node& ring = hint.Sprite("Ring", "kit/target_ring").Scaled(radius / kDrawnRadius);
  Pulse(ring, 1.12f);
  Spin(ring);
  return hint;
}

Node& HintArrow(Node& parent, float degrees, std::string name) {
  // At 90 there is no turn; at 0 the holder turns by -90. The bob runs along the holder's own y,
  // so it follows the arrow's direction.
  Node& hint = parent.Child(std::move(name)).Turned(degrees - 90);
  Bob(hint.Sprite("Arrow", "kit/arrow").At(0, -12), {0, 24}, 0.4f);
  return hint;
}

Node& Glow(Node& parent, float radius, std::string name) {
  Node& glow = parent.Child(std::move(name));
  Pulse(glow.Sprite("Light", "kit/glow").image().SetSize(Vec2(2 * radius)).node(), 0.85f, 0.8f);
  return glow;
}

Node& Rays(Node& parent, float radius, std::string name) {
  Node& rays = parent.Child(std::move(name));
  Spin(rays.Sprite("Beams", "kit/rays").image().SetSize(Vec2(2 * radius)).node(), 16);
  return rays;
}

void OneRingAtATime::OnLateUpdate() {
  bool shown = false;
  for (int i = 0; i < node().ChildCount(); ++i) {
    Node& ring = node().ChildAt(i);
    if (!ring.IsActive()) continue;
    auto* group = ring.Get<CanvasGroup>();
    if (!group) group = &ring.Add<CanvasGroup>();
    // Later rings are hidden by alpha and stay active, so this loop can still count them. Once the
    // first is switched off, the next one gets alpha 1 on the following pass.
    group->alpha = shown ? 0 : 1;
    shown = true;
  }
}

}  // namespace kit

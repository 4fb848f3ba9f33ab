/*
 * Scrolls backgrounds along x without end. A camera drifts a little each frame; in the late update
 * each row of tiles first carries an end tile round if the view has run past it, then shifts by a
 * share of the camera's step. A separate strip drifts by the same step, but jumps back between two
 * posts.
 */
#include "minigames/heartline/parallax_effect.h"

#include <cmath>

#include "minigames/heartline/circle_movement.h"

namespace heartline {
namespace {

constexpr float kSmoothTime = 0.3f;

// One frame's step toward `scrollSpeed` further along x, smoothed from rest: the velocity starts
// from zero every frame, so it moves a small, steady share of the way.
Vec3 Drift(const Node& node, float scrollSpeed) {
  const Vec3 here = node.Position();
  float velocity = 0;
  return {SmoothDamp(here.x, here.x + scrollSpeed, velocity, kSmoothTime, DeltaTime()), here.y,
          here.z};
}

float Width(const Node& tile) {
  return tile.Get<Image>()->Size().x * std::abs(tile.WorldMatrix()[0][0]);
}

}  // namespace

void ParallaxEffect::OnStart() {
  mainCamera = node().Get<Camera>();
  const Vec3 corner = mainCamera->ScreenToWorld(kScreenSize, node().Position().z);
  // Read as the view's half width later, which holds for a camera starting at x = 0.
  screenBounds = {corner.x, corner.y};
  for (const auto& level : levels) Tile(*level);
  lastScreenPosition = node().Position();
}

void ParallaxEffect::Tile(Node& level) {
  Image& picture = *Ref(level.Get<Image>());
  const float width = Width(level);
  // With the inclusive loop below, a view 10 wide over tiles 12 wide gives ceil(0.83) = 1, so two
  // tiles: one is spare to wrap.
  const int tiles = static_cast<int>(std::ceil(2 * screenBounds.x / (width - choke)));
  const Vec3 at = level.Position();
  for (int i = 0; i <= tiles; ++i) {
    Node& tile = level.Sprite(level.name + std::to_string(i), picture.picture);
    // Each tile keeps its row's tint.
    tile.image().color = picture.color;
    tile.SetPosition({static_cast<float>(i) * (width - choke), at.y, at.z});
    if (dress) dress(level, tile);
  }
  picture.Destroy();
}

void ParallaxEffect::OnUpdate() { node().SetPosition(Drift(node(), scrollSpeed)); }

void ParallaxEffect::OnLateUpdate() {
  const Vec3 camera = node().Position();
  for (const auto& level : levels) {
    Wrap(*level);
    // From z = -10, a row at depth 100 follows 0.9 of the camera's step, one at 15 a third.
    const float follows = 1 - Clamp01(std::abs(camera.z / level->Position().z));
    level->SetPosition(level->Position() + Vec3(follows * (camera.x - lastScreenPosition.x), 0, 0));
  }
  lastScreenPosition = camera;
}

void ParallaxEffect::Wrap(Node& level) {
  if (level.ChildCount() == 0) return;
  Node& first = level.ChildAt(0);
  Node& last = level.ChildAt(level.ChildCount() - 1);
  const float half = Width(last) / 2 - choke;
  const float cameraX = node().Position().x;
  if (cameraX + screenBounds.x > last.Position().x + half) {
    // Child order must stay left to right, as the ends are found by index; so the moved tile
    // becomes the last child too.
    first.BringToFront();
    first.SetPosition({last.Position().x + 2 * half, last.Position().y, last.Position().z});
  } else if (cameraX - screenBounds.x < first.Position().x - half) {
    last.SetSiblingIndex(0);
    last.SetPosition({first.Position().x - 2 * half, first.Position().y, first.Position().z});
  }
}

void BackgroundMoveScript::OnUpdate() {
  if (!CircleMovement->started || CircleMovement->isOver) return;
  node().SetPosition(Drift(node(), scrollSpeed));
  if (node().Position().x >= End_Post->Position().x) node().SetPosition(Start_Post->Position());
}

}  // namespace heartline

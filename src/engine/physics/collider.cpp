#include "engine/physics/collider.h"

#include "engine/game.h"

namespace engine {

Rect Collider::ScreenBounds() const {
  const Affine toScreen = node().ToScreen();
  if (shape == Shape::Box) return toScreen.Bounds(Rect::Around(offset, size));
  // A circle stays round under an uneven scale, and takes the larger.
  const float scale = std::max(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis));
  return Rect::Around(toScreen(offset), Vec2(size.x * scale));
}

void Collider::OnEnable() { Game::Current().contacts.Add(*this); }
void Collider::OnDisable() { Game::Current().contacts.Remove(*this); }

}  // namespace engine

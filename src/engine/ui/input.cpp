/*
 * Answers questions about the pointer and the keys from the running game's input. The pressed and
 * released calls look at what happened in this frame, the held ones at the present state.
 */
#include "engine/ui/input.h"

#include "engine/core/screen.h"
#include "engine/game.h"
#include "engine/render/camera.h"

namespace engine {

Vec2 PointerPosition() { return Game::Current().input.position(); }
// The offset is in pixels and is added before the conversion. Without a usable main camera, the
// plain screen mapping stands in.
Vec3 PointerWorld(Vec2 pixelOffset) {
  const Vec2 pixel = PointerPosition() + pixelOffset;
  const Camera* camera = Camera::Main();
  return camera && camera->IsUsable() ? camera->ScreenToPlane(pixel) : ScreenToWorld(pixel);
}
bool PointerHeld() { return Game::Current().input.held(); }
bool PointerPressed() { return Game::Current().input.thisFrame().pressed; }
bool PointerReleased() { return Game::Current().input.thisFrame().released; }

bool KeyPressed(Key key) {
  return std::ranges::count(Game::Current().input.thisFrame().keys, key) > 0;
}

bool KeyReleased(Key key) {
  return std::ranges::count(Game::Current().input.thisFrame().releasedKeys, key) > 0;
}

bool KeyHeld(Key key) { return Game::Current().input.KeyHeld(key); }

// False whatever is pressed unless the game's config turns debug keys on.
bool DebugKeyPressed(Key key) { return Game::Current().config().debugKeys && KeyPressed(key); }

}  // namespace engine

#pragma once

#include "engine/core/math.h"

namespace engine {

// Letter and digit keys are their lower-case characters: Key{'a'}. A mouse's second button, which
// a finger does not have, is a key too.
enum class Key : char {
  Left = 1,
  Right,
  Up,
  Down,
  SecondaryButton,
  Enter = '\r',
  Back = 27,
  Space = ' '
};

// In screen pixels.
Vec2 PointerPosition();
// The point of the world's plane z = 0 under the pointer, or that many screen pixels from it,
// through the main camera if there is one.
Vec3 PointerWorld(Vec2 pixelOffset = {0, 0});
bool PointerHeld();
// These are true for one frame.
bool PointerPressed();
bool PointerReleased();
bool KeyPressed(Key key);
bool KeyReleased(Key key);
// From the frame it goes down to the frame it comes up, that one excluded.
bool KeyHeld(Key key);
// A developer's shortcut, which works only under --debug-keys.
bool DebugKeyPressed(Key key);
inline bool DebugKeyPressed(char lowerCaseLetter) { return DebugKeyPressed(Key{lowerCaseLetter}); }

}  // namespace engine

/*
 * Runs two endless blinks, one by switching an image on and off and one by changing its picture.
 */
#include "dentist/face/eye_blinks.h"

namespace dentist {

void EyeBlinkCanvas::OnEnable() {
  StopAllRoutines();
  StartRoutine(&EyeBlinkCanvas::Blink);
}

Routine EyeBlinkCanvas::Blink() {
  while (true) {
    node().image().SetEnabled(true);
    co_await Seconds(0.1f);
    node().image().SetEnabled(false);
    // The upper bound is left out, so the eyes stay open for 1.1 or 2.1 seconds.
    co_await Seconds(0.1f + RandomInt(1, 3));
  }
}

Routine SpriteRendererEyeBlink::Blink() {
  co_await Seconds(2);
  while (true) {
    for (int blinks = RandomInt(1, 3); blinks > 0; --blinks) {
      co_await Hold(spriteEyeFullOpen, 0.1f);
      co_await Hold(spriteEyeHalfClose, 0.05f);
      co_await Hold(spriteEyeFullClosed, 0.1f);
      co_await Hold(spriteEyeHalfClose, 0.05f);
      // Open again, and a moment more before the next blink of a burst.
      co_await Hold(spriteEyeFullOpen, 0.1f + 0.1f);
    }
    // With the 0.2 seconds above, the pause between bursts is 1.2, 2.2 or 3.2 seconds.
    co_await Hold(spriteEyeFullOpen, RandomInt(1, 4));
  }
}

Wait SpriteRendererEyeBlink::Hold(const Picture& eyes, float seconds) {
  node().image().picture = eyes;
  return Seconds(seconds);
}

}  // namespace dentist

#pragma once

#include "shell/fader.h"

namespace foot {

// Dims the whole screen, the basin and the buttons too, while the view changes within a level: a
// table brought in or taken away, a close-up opened or closed. The room shows through it, never
// the clinic's cover, which stands for leaving the scene.
class ViewVeil final : public shell::Fader {
 public:
  static constexpr float kEachWay = 0.4f;
  static constexpr float kClearsAfter = 0.6f;
  // From the start of a dimming until the screen is clear again.
  static constexpr float kSeconds = kClearsAfter + kEachWay;

  ViewVeil() : Fader(kEachWay, kClearsAfter) {}

  // Dims, and clears again; the view changes at `onCovered`, kEachWay after the start.
  void Dim() { FadeInFadeOut(Veil::Dim); }

 private:
  // A level fades in from its own cover; the veil waits until it is asked for.
  void OnStart() override { imgOfFade->SetEnabled(false); }
};

// Over everything in the scene built so far.
ViewVeil& AddViewVeil(Scene& scene);

}  // namespace foot

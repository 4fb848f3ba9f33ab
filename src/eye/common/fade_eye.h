#pragma once

#include "shell/fader.h"

namespace eye {

// Each scene has its own. FadeInFadeOut has the screen dark from 1 s to 1.2 s, and keeps the back
// key shut until 3 s after the screen has cleared. FadeOut leaves the image on, though clear.
class Fade_Eye final : public shell::Fader {
 public:
  static inline Ref<Fade_Eye> instance;

  Fade_Eye() : Fader(1, 1.2f) {}

 private:
  void OnCreate() override;
  void OnFadeBegun(Kind kind) override;
  void OnFadeEnded(Kind kind) override;
  Routine ReopenGate();
};

}  // namespace eye

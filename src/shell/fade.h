#pragma once

#include "shell/fader.h"

namespace shell {

// The fader of the hub and the heart clinic. There is one for the whole run. FadeInFadeOut has
// the screen dark from 0.7 s to 0.8 s, and a scene that loads under a FadeIn fades in.
class Fade final : public Fader {
 public:
  static constexpr float kDarkAfter = 0.7f;
  static inline Ref<Fade> _Fade;
  // Skips the fade with which the fader starts.
  static inline bool KeepFaded = false;

  Fade() : Fader(kDarkAfter, 0.8f) {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFadeBegun(Kind kind) override;
  void OnFadeEnded(Kind kind) override;
  void RevealNewScene();

  bool leftDark_ = false;
};

}  // namespace shell

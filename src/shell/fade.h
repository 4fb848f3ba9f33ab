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

  // Darkens into the curtain and loads `scene` under it, which then opens as every scene opens
  // after a FadeIn, so that a game never cuts to the hub. False, and nothing done, without the
  // run's fader (a game started on its own).
  static bool LeaveFor(std::string scene);
  // Has the curtain wholly dark `seconds` from now, for a scene that loads then under a loading
  // screen, so that it opens from the curtain instead of cutting in; it opens in a second.
  static void CoverBy(float seconds);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFadeBegun(Kind kind) override;
  void OnFadeEnded(Kind kind) override;
  void RevealNewScene();
  Routine LoadWhenDark(std::string scene);
  Routine DarkenLate(float wait);

  static constexpr float kQuickCover = 0.5f;
  bool leftDark_ = false;
  bool quickReveal_ = false;
};

}  // namespace shell

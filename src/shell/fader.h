#pragma once

#include "engine/engine.h"

namespace shell {

// Fades the full-screen image on its node, and clears the screen when it starts. It runs in real
// time throughout: a pause that caught it dark would hide the very popup that ends the pause.
class Fader : public Component {
 public:
  // What covers the screen: the curtain, which stands for leaving the scene, or a veil that only
  // dims the room while the view changes within it, so that a close-up opening never reads as a
  // loading screen.
  enum class Veil { Curtain, Dim };
  // How dark the room grows under the dimming veil.
  static constexpr float kDimmest = 0.55f;

  // From dark to clear in 2 s.
  void ScreenLoad();
  // To dark in 1 s, where it stays.
  void FadeIn();
  // From dark to clear in 1 s.
  void FadeOut();
  // To dark and back; change the view while it is dark.
  void FadeInFadeOut(Veil veil = Veil::Curtain);

  // From the start of a fade to dark until the screen begins to clear.
  bool IsCovering() const { return covering_; }

  Ref<Image> imgOfFade;
  // Each time the screen is wholly dark, for faders that change the scene there.
  Event onCovered;
  bool delayFadeInStart = false;
  float delayAmount = 1;

 protected:
  enum class Kind { ScreenLoad, In, Out, InAndOut };

  // FadeInFadeOut takes `eachWay` seconds to darken, and begins to clear `clearsAfter` its start.
  Fader(float eachWay, float clearsAfter) : eachWay_(eachWay), clearsAfter_(clearsAfter) {}

  void OnCreate() override;
  void OnStart() override;
  virtual void OnFadeBegun(Kind /*kind*/) {}
  // When the image has gone off, which after Kind::In it does not.
  virtual void OnFadeEnded(Kind /*kind*/) {}

  // For faders with other times: to dark, where it stays, or from dark to clear.
  void Darken(Kind kind, float seconds, Veil veil = Veil::Curtain);
  void Clear(Kind kind, float seconds);

 private:
  void StopFading();
  void Dress(Veil veil);
  Routine TellWhenCovered(float seconds);
  Routine FadeInThenFadeOutAnimE();
  Routine DisableFadeImage(Kind kind, float seconds);

  bool coversAtOnce_ = false;
  Picture curtain_;
  Color curtainColor_;
  Veil veil_ = Veil::Curtain;
  float eachWay_;
  float clearsAfter_;
  bool covering_ = false;
};

}  // namespace shell

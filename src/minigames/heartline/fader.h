#pragma once

#include "shell/fader.h"

namespace heartline {

// Covers the whole screen in a colour, loads a scene when it is wholly covered, and uncovers the
// new one, then goes. It asks for its scene once, however long the screen stays covered.
class Fader final : public shell::Fader {
 public:
  // `damp` is the rate at which the cover approaches its target a second, as the opacity is eased
  // toward a target beyond 1 so that it gets there in finite time: ln 11 / damp seconds each way.
  explicit Fader(float damp);

  std::string fadeScene;

 private:
  void OnCreate() override;
  void OnStart() override { FadeInFadeOut(); }
  // The cover takes the pointer only while it darkens: once the new scene is under it and it
  // clears, a press goes through to the scene, as the start card's Go, and the scene's cards are
  // drawn over it.
  void OnLateUpdate() override;
  void OnFadeEnded(Kind kind) override;
  void LoadOnce();
  void UnderTheCards();

  bool loadRequested_ = false;
  bool underTheCards_ = false;
};

namespace Initiate {

// Fades to `scene` through `colour`. While one fader is at work no other starts, so that pressing
// replay again and again still loads the scene once.
void Fade(const std::string& scene, Color colour, float damp);

}  // namespace Initiate

}  // namespace heartline

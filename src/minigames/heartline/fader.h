#pragma once

#include "shell/fader.h"

namespace heartline {

// Covers the whole screen in a colour, loads a scene when it is wholly covered, and uncovers the
// new one, then goes. It asks for its scene once, however long the screen stays covered.
class Fader final : public shell::Fader {
 public:
  // Where the cover lies while it clears the new scene: under its cards, which are then seen at
  // once, or over everything, so that the new scene comes up from under it whole.
  enum class Clears { UnderTheCards, OverAll };

  // `damp` is the rate at which the cover approaches its target a second, as the opacity is eased
  // toward a target beyond 1 so that it gets there in finite time: ln 11 / damp seconds each way.
  explicit Fader(float damp);

  std::string fadeScene;
  Clears clears = Clears::UnderTheCards;
  // Flies on a cover over everything where the new scene's heart waits, seen only while the cover
  // all but hides the screen: a screen wholly covered is never a blank one.
  Ref<Image> hero;

 private:
  void OnCreate() override;
  void OnStart() override { FadeInFadeOut(); }
  void OnLateUpdate() override;
  void OnFadeEnded(Kind kind) override;
  void LoadOnce();
  void UnderTheCards();

  bool loadRequested_ = false;
  bool loaded_ = false;
};

namespace Initiate {

// Fades to `scene` through `colour`. While one fader is at work no other starts, so that pressing
// replay again and again still loads the scene once.
void Fade(const std::string& scene, Color colour, float damp,
          Fader::Clears clears = Fader::Clears::UnderTheCards);

}  // namespace Initiate

}  // namespace heartline

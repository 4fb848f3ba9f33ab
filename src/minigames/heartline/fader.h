#pragma once

#include "shell/fader.h"

namespace heartline {

// Lays a colour over the screen, loads a scene when it has darkened, and uncovers the new one,
// then goes. It asks for its scene once, however long the screen stays covered.
class Fader final : public shell::Fader {
 public:
  // Where the cover lies while it clears the new scene: under its cards, which are then seen at
  // once, or over everything as a veil, so that the new scene is laid under it and its card whole.
  enum class Clears { UnderTheCards, OverAll };

  // `damp` is the rate at which the cover approaches its target a second, as the opacity is eased
  // toward a target beyond 1 so that it gets there in finite time: ln 11 / damp seconds each way.
  explicit Fader(float damp);

  std::string fadeScene;
  Clears clears = Clears::UnderTheCards;
  // A card kept whole above a cover over everything while the scene is laid anew beneath it, which
  // clears with the cover: it takes no presses.
  Ref<CanvasGroup> keptCard;
  // The end panel's shade under that card, which lifts as the cover thickens.
  Ref<Node> keptShade;
  // Whether a veil over everything is still seen.
  bool Veiled() const { return clears == Clears::OverAll && veil_ > 0; }

 private:
  void OnCreate() override;
  void OnStart() override { FadeInFadeOut(); }
  void OnLateUpdate() override;
  void OnFadeEnded(Kind kind) override;
  void LoadOnce();
  void UnderTheCards();

  void OverAll(Image& cover);

  bool loadRequested_ = false;
  bool loaded_ = false;
  // From the press on Go, the cover under the cards goes quickly rather than at once.
  float goneFor_ = -1;
  // The blush's own opacity as the new scene came under it, and how long it has lain there.
  float blush_ = -1, underFor_ = 0;
  // Each way's time, and how long the cover has been darkening or clearing.
  float eachWay_;
  float age_ = 0;
  bool wasCovering_ = true;
  Vec3 keptScale_{-1, -1, -1};
  float shadeDark_ = -1;
  float veil_ = 1;
};

// Whether a card kept from the level that ended, or the veil it went into, is still seen.
bool ACardIsLeaving();

namespace Initiate {

// Fades to `scene` through `colour`. While one fader is at work no other starts, so that pressing
// replay again and again still loads the scene once. A `card` given is carried above the cover, as
// it is, and goes with it; a `shade` given lifts as the cover comes.
void Fade(const std::string& scene, Color colour, float damp,
          Fader::Clears clears = Fader::Clears::UnderTheCards, Node* card = nullptr,
          Node* shade = nullptr);
// Fades to `scene` through the hub's own curtain, its wallpaper and badge, which the hub opens
// with: leaving for the hub never shows a flat screen nor cuts.
void FadeToTheCurtain(const std::string& scene, float damp);

}  // namespace Initiate

}  // namespace heartline

#include "minigames/heartline/fader.h"

#include <array>
#include <cmath>

#include "kit/canvas.h"
#include "kit/hints.h"
#include "minigames/heartline/menu_controller.h"
#include "minigames/heartline/scenes/pictures.h"
#include "shell/scenes/fixtures.h"

namespace heartline {
namespace {

Ref<Fader> working;

float SecondsEachWay(float damp) { return std::log(11.f) / damp; }

// A cover over everything is a veil, never a flat screen: it thickens evenly to a light pink over
// the vein while the end panel's shade lifts, under the card it keeps, which stays whole above it
// at first and then shrinks and fades away into the thickening veil, gone before the veil is at its
// thickest. There the level is laid anew beneath it in one frame, so that the vein is seen through
// it all the way, and neither the level that ended nor its card's words are ever seen over the new
// one. Clearing, it thins quickly from over the new vein, and the new start card comes in once it
// has gone. The card's going is a share of the darkening's time, the veil's of the clearing's.
constexpr float kVeil = 0.45f;
constexpr float kCoverGone = 0.3f;
constexpr float kCardGoes = 0.35f, kCardGone = 0.9f;
// How much smaller the kept card is as it has thinned away.
constexpr float kCardShrinks = 0.12f;
// How long the cover under the cards takes to go once the level is in play; and how long its blush
// takes to thin away on its own, from when the new scene is under it: gone while the start card is
// still springing up, so that the vein is seen in its own colour behind the card, the colour it had
// on the title, and not left pink until the press on Go.
constexpr float kGoesAfterGo = 0.25f;
constexpr float kBlushThins = 0.2f;

}  // namespace

// It begins to uncover a frame after it is dark, when the scene it asked for has been built.
Fader::Fader(float damp)
    : shell::Fader(SecondsEachWay(damp), SecondsEachWay(damp) + kFrameSeconds),
      eachWay_(SecondsEachWay(damp)) {}

void Fader::OnCreate() {
  shell::Fader::OnCreate();
  onCovered.Add(*this, &Fader::LoadOnce);
  SceneLoaded().Add(*this, &Fader::UnderTheCards);
}

void Fader::LoadOnce() {
  if (loadRequested_) return;
  loadRequested_ = true;
  node().Persist();
  LoadScene(fadeScene);
}

// A cover under the cards takes the pointer only while it darkens, and a level that starts while
// it still clears is not played under it: it goes with the press on Go, so that the level begins
// bright. A cover over everything takes the pointer until it has gone, so that nothing under
// it is pressed before the new start card has come.
void Fader::OnLateUpdate() {
  Image* cover = node().Get<Image>();
  if (cover) {
    cover->takesPointer = (IsCovering() || clears == Clears::OverAll) && goneFor_ < 0;
    if (clears == Clears::OverAll) OverAll(*cover);
  }
  if (cover && loaded_ && clears == Clears::UnderTheCards) {
    if (blush_ < 0) blush_ = cover->color.a;
    underFor_ += DeltaTime(Clock::Real);
    cover->color.a = blush_ * (1 - Eased(Ease::OutQuad, Clamp01(underFor_ / kBlushThins)));
  }
  const MenuController* menu = MenuController::Instance();
  if (!loaded_ || !menu || !menu->GameInPlay) return;
  if (goneFor_ < 0) {
    goneFor_ = 0;
    if (cover) cover->EaseAlpha(0, kGoesAfterGo, Ease::OutQuad, Clock::Real);
  }
  goneFor_ += DeltaTime(Clock::Real);
  if (goneFor_ >= kGoesAfterGo) node().Destroy();
}

// The cover's own opacity, under its timed fade, draws it as seen: thickening evenly to a veil as
// the scene is loaded, and, clearing, thinning quickly from over the new scene.
void Fader::OverAll(Image& cover) {
  if (IsCovering() != wasCovering_) {
    wasCovering_ = IsCovering();
    age_ = 0;
  }
  age_ += DeltaTime(Clock::Real);
  const float t = eachWay_ > 0 ? Clamp01(age_ / eachWay_) : 1;
  float seen = 1, card = 0;
  if (wasCovering_) {
    seen = Eased(Ease::InOutQuad, t);
    card = 1 - Eased(Ease::InQuad, Clamp01((t - kCardGoes) / (kCardGone - kCardGoes)));
    if (keptShade && keptShade->Get<Image>()) {
      if (shadeDark_ < 0) shadeDark_ = keptShade->image().color.a;
      keptShade->image().color.a = shadeDark_ * (1 - seen);
    }
  } else {
    seen = 1 - Eased(Ease::OutQuad, Clamp01(t / kCoverGone));
  }
  veil_ = seen;
  const float fade = cover.FadeAlpha();
  cover.color.a = fade > 0 ? std::min(1.f, kVeil * seen / fade) : kVeil;
  // The card kept above it stays whole while the veil begins to come, then goes into it, shrinking
  // a little as it fades, before the scene changes.
  if (keptCard) {
    keptCard->alpha = card;
    if (keptScale_.x < 0) keptScale_ = keptCard->node().LocalScale();
    keptCard->node().SetLocalScale(keptScale_ * (1 - kCardShrinks * (1 - keptCard->alpha)));
  }
}

// Once the scene it asked for is under it, a cover that clears under the cards lies under them: the
// start card and its Go are seen in their own colours at once, over the vein still veiled.
void Fader::UnderTheCards() {
  if (!loadRequested_ || loaded_) return;
  loaded_ = true;
  if (clears == Clears::OverAll) return;
  node().SetParent(SceneRoot());
  node().SetSiblingIndex(0);
}

void Fader::OnFadeEnded(Kind kind) {
  if (kind == Kind::InAndOut) node().Destroy();
}

bool ACardIsLeaving() {
  return working && working->keptCard && (working->keptCard->alpha > 0 || working->Veiled());
}

namespace {

// A new cover's node, unless a fader is already at work; what covers the screen is the caller's to
// add.
Node* Cover() {
  if (working) return nullptr;
  return &engine::Scene(SceneRoot()).Canvas(kScreenSize, "Fader");
}

// Sets the cover fading to `scene`, as the one fader at work.
Fader& Begin(Node& cover, const std::string& scene, float damp, Fader::Clears clears) {
  auto& fader = cover.Add<Fader>(damp);
  fader.fadeScene = scene;
  fader.clears = clears;
  working = fader;
  return fader;
}

}  // namespace

void Initiate::Fade(const std::string& scene, Color colour, float damp, Fader::Clears clears,
                    Node* card, Node* shade) {
  Node* cover = Cover();
  if (!cover) return;
  // Everything below the banner, which stays as it is.
  const float bottom = kScreenSize.y / 2;
  auto& image = cover->Add<Image>(colour, Vec2{kScreenSize.x, bottom + kit::kBannerEdge});
  image.SetPivot({0.5f, bottom / (bottom + kit::kBannerEdge)});
  image.takesPointer = true;
  Fader& fader = Begin(*cover, scene, damp, clears);
  if (card) {
    Node& kept = cover->Child("KeptCard");
    auto& group = kept.Add<CanvasGroup>();
    group.takesPointer = false;
    card->SetParent(kept);
    fader.keptCard = group;
  }
  if (shade) fader.keptShade = *shade;
}

void Initiate::FadeToTheCurtain(const std::string& scene, float damp) {
  Node* cover = Cover();
  if (!cover) return;
  shell::DressAsCurtain(*cover);
  Begin(*cover, scene, damp, Fader::Clears::UnderTheCards);
}

}  // namespace heartline

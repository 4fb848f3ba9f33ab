#include "minigames/heartline/fader.h"

#include <cmath>

#include "kit/canvas.h"
#include "minigames/heartline/menu_controller.h"
#include "minigames/heartline/scenes/pictures.h"

namespace heartline {
namespace {

Ref<Fader> working;

float SecondsEachWay(float damp) { return std::log(11.f) / damp; }

// The cover's opacity from which its hero shows: as it darkens, only once the old scene is all but
// hidden, and as it clears, until the heart waiting beneath it shows through.
constexpr float kHeroWhileDarkening = 0.9f, kHeroWhileClearing = 0.5f;

}  // namespace

// It begins to uncover a frame after it is dark, when the scene it asked for has been built.
Fader::Fader(float damp)
    : shell::Fader(SecondsEachWay(damp), SecondsEachWay(damp) + kFrameSeconds) {}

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
// bright. A cover over everything takes the pointer until it has gone, so that nothing unseen under
// it is pressed.
void Fader::OnLateUpdate() {
  if (Image* cover = node().Get<Image>()) {
    cover->takesPointer = IsCovering() || clears == Clears::OverAll;
    const float from = IsCovering() ? kHeroWhileDarkening : kHeroWhileClearing;
    if (hero) hero->color.a = Clamp01((cover->FadeAlpha() - from) / (1 - from));
  }
  const MenuController* menu = MenuController::Instance();
  if (loaded_ && menu && menu->GameInPlay) node().Destroy();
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

void Initiate::Fade(const std::string& scene, Color colour, float damp, Fader::Clears clears) {
  if (working) return;
  // Everything below the banner, which stays as it is.
  Node& cover = engine::Scene(SceneRoot()).Canvas(kScreenSize, "Fader");
  const float bottom = kScreenSize.y / 2;
  auto& image = cover.Add<Image>(colour, Vec2{kScreenSize.x, bottom + kit::kBannerEdge});
  image.SetPivot({0.5f, bottom / (bottom + kit::kBannerEdge)});
  image.takesPointer = true;
  auto& fader = cover.Add<Fader>(damp);
  fader.fadeScene = scene;
  fader.clears = clears;
  if (clears == Fader::Clears::OverAll) {
    // Where the game's heart waits under the start card, as large as it is drawn there.
    Node& hero = cover.Sprite("Hero", pictures::kHeartFlying).At(0, -4).Scaled(0.94f);
    hero.Add<FrameAnimation>(std::vector<Picture>{pictures::kHeartFlying, pictures::kHeartFlapping},
                             0.22f);
    fader.hero = hero.Get<Image>();
    fader.hero->color.a = 0;
  }
  working = fader;
}

}  // namespace heartline

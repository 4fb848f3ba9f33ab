#include "minigames/heartline/fader.h"

#include <array>
#include <cmath>

#include "kit/canvas.h"
#include "kit/hints.h"
#include "minigames/heartline/menu_controller.h"
#include "minigames/heartline/scenes/pictures.h"

namespace heartline {
namespace {

Ref<Fader> working;

float SecondsEachWay(float damp) { return std::log(11.f) / damp; }

// The cover's opacity from which its hero shows: as it darkens, while the old scene fades, so that
// the heart and the cells come up as the panel goes and the screen is never a bare wash; and as it
// clears, until the heart waiting beneath it shows through.
constexpr float kHeroWhileDarkening = 0.6f, kHeroWhileClearing = 0.5f;
// A cover over everything keeps its times, but is seen to darken evenly and to clear early, so that
// the screen is wholly covered only a short while. While it is whole, its heart flies large, then
// comes down to where the new heart waits, with the cells drifting and the rays shining round it;
// only once it is there does the cover thin from over the new scene, and the heart, the cells and
// the rays thin with it, so that the heart seen is one from first to last.
constexpr float kHeroComesDown = 0.08f, kCoverThins = 0.31f;
// Where the game's heart waits under the start card, as large as it is drawn there; and how much
// larger it flies on the cover.
const Vec3 kHeartWaits{0, -4, 0};
constexpr float kHeartSize = 0.94f, kHeartOnTheCover = 2;
// How long the cover under the cards takes to go once the level is in play; and how long its blush
// takes to thin evenly away on its own, from when the new scene is under it, so that the vein's
// colour comes up slowly behind the start card and not all at once with the press on Go.
constexpr float kGoesAfterGo = 0.25f;
constexpr float kBlushThins = 0.55f;

// Blood cells drifting across the covered screen, as on the logo, clear of the heart: where each
// starts, its size, and how fast it drifts.
struct Drifting {
  Vec2 from;
  float size;
  float speed;
};
constexpr std::array<Drifting, 5> kCells{{{{-250, 380}, 1.2f, 70},
                                          {{260, 250}, 0.9f, 95},
                                          {{-120, -300}, 0.8f, 110},
                                          {{230, -420}, 1.3f, 60},
                                          {{-330, 60}, 0.7f, 85}}};
constexpr float kDriftsWithin = 440;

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
// bright. A cover over everything takes the pointer until it has gone, so that nothing unseen under
// it is pressed.
void Fader::OnLateUpdate() {
  Image* cover = node().Get<Image>();
  if (cover) {
    cover->takesPointer = (IsCovering() || clears == Clears::OverAll) && goneFor_ < 0;
    if (clears == Clears::OverAll) {
      OverAll(*cover);
    } else {
      const float from = IsCovering() ? kHeroWhileDarkening : kHeroWhileClearing;
      ShowMoment(Clamp01((cover->FadeAlpha() - from) / (1 - from)), 0);
    }
  }
  if (cover && loaded_ && clears == Clears::UnderTheCards) {
    if (blush_ < 0) blush_ = cover->color.a;
    underFor_ += DeltaTime(Clock::Real);
    cover->color.a = blush_ * (1 - Eased(Ease::InOutQuad, Clamp01(underFor_ / kBlushThins)));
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

// The cover's own opacity, under its timed fade, draws it as seen: darkening evenly to whole as the
// scene is loaded, and, clearing, whole until its hero has gone, then thinning early from over the
// new scene. It is never drawn more opaque than its fade.
void Fader::OverAll(Image& cover) {
  if (IsCovering() != wasCovering_) {
    wasCovering_ = IsCovering();
    age_ = 0;
  }
  age_ += DeltaTime(Clock::Real);
  const float t = eachWay_ > 0 ? Clamp01(age_ / eachWay_) : 1;
  float seen = 1;
  float shown = 0, landed = 0;
  if (wasCovering_) {
    seen = Eased(Ease::InOutQuad, t);
    shown = Clamp01((seen - kHeroWhileDarkening) / (1 - kHeroWhileDarkening));
  } else {
    seen = 1 - Clamp01((t - kCoverThins) / (1 - kCoverThins));
    landed = Clamp01((t - kHeroComesDown) / (kCoverThins - kHeroComesDown));
    shown = seen;
  }
  const float fade = cover.FadeAlpha();
  cover.color.a = fade > 0 ? std::min(1.f, seen / fade) : 1;
  ShowMoment(shown, landed);
}

// The heart swells from its size in the game as the moment shows, and flaps and bobs; the cells
// drift by, each at its own pace, and come round again. As the cover clears, the heart comes down
// to where the new one waits, at its size, as `landed` goes from 0 to 1, and then thins over it.
void Fader::ShowMoment(float shown, float landed) {
  if (!moment) return;
  moment->alpha = shown;
  if (shown <= 0) return;
  momentAge_ += DeltaTime(Clock::Real);
  const float grown =
      landed > 0 ? 1 - Eased(Ease::InOutQuad, landed) : Eased(Ease::InOutQuad, shown);
  if (hero) {
    const float bob = 22 * std::sin(5.5f * momentAge_) * grown;
    hero->SetLocalPosition(kHeartWaits + Vec3(0, 30 * grown + bob, 0));
    hero->SetLocalScale(Uniform(kHeartSize + (kHeartOnTheCover - kHeartSize) * grown));
  }
  // The cells and the rays stay round the heart for as long as it shows, the rays narrowing round
  // it as it comes down.
  Node& cells = *moment->node().Descendant("Cells");
  moment->node().Descendant("Rays")->SetLocalScale(Uniform(0.55f + 0.45f * grown));
  for (int i = 0; i < cells.ChildCount() && i < static_cast<int>(kCells.size()); ++i) {
    const Drifting& cell = kCells[static_cast<std::size_t>(i)];
    const float x =
        std::fmod(cell.from.x + kDriftsWithin + cell.speed * momentAge_, 2 * kDriftsWithin) -
        kDriftsWithin;
    const float y = cell.from.y + 14 * std::sin(2.2f * momentAge_ + static_cast<float>(i));
    cells.ChildAt(i).SetLocalPosition({x, y, 0});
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
    Node& moment = cover.Child("Moment");
    auto& shown = moment.Add<CanvasGroup>(0.f);
    shown.takesPointer = false;
    Node& cells = moment.Child("Cells");
    cells.Add<CanvasGroup>().takesPointer = false;
    for (const Drifting& cell : kCells) {
      cells.Sprite("Cell", pictures::kCell).At(cell.from.x, cell.from.y).Scaled(cell.size);
    }
    kit::Rays(moment, 230).At(kHeartWaits).Add<CanvasGroup>().takesPointer = false;
    Node& hero = moment.Sprite("Hero", pictures::kHeartFlying).At(kHeartWaits).Scaled(kHeartSize);
    hero.Add<FrameAnimation>(std::vector<Picture>{pictures::kHeartFlying, pictures::kHeartFlapping},
                             0.22f);
    fader.moment = shown;
    fader.hero = hero;
  }
  working = fader;
}

}  // namespace heartline

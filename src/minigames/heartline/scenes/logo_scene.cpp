#include "minigames/heartline/scenes/logo_scene.h"

#include "kit/kit.h"
#include "minigames/heartline/menu_controller.h"
#include "minigames/heartline/scenes/pictures.h"
#include "shell/fade.h"
#include "shell/scenes/popups.h"

namespace heartline {
namespace {

// Coming in from the hub, the title's heart and its rays grow in only once the run's curtain has
// all but cleared, which it does in a second, so that nothing red is ever seen dulled under the
// half-clear curtain nor under its shrinking badge. Started on its own, with no curtain, the game
// shows them at once. Once the logo begins to fade into the game the hero is the glide's, which
// asks how far it has grown.
class GrowsInOnceClear final : public Component {
 public:
  Ref<Node> hero;
  std::vector<Ref<Node>> parts;

  // How far grown, eased, from 0 to 1.
  float Share() const { return Eased(Ease::OutBack, grown_); }
  float HeroSize() const { return heroSize_; }

 private:
  static constexpr float kClearBelow = 0.15f, kGrows = 0.25f;

  void OnStart() override {
    heroSize_ = hero ? hero->LocalScale().x : 1;
    for (const Ref<Node>& each : parts) sizes_.push_back(each ? each->LocalScale().x : 1);
    Apply();
  }

  static bool Clear() {
    const Ref<shell::Fade>& fade = shell::Fade::_Fade;
    if (!fade || !fade->imgOfFade || !fade->imgOfFade->IsEnabled()) return true;
    return fade->imgOfFade->ShownAlpha() < kClearBelow;
  }

  // Come in from the hub under the run's curtain, the title asks it to clear in its one second
  // rather than the two a scene opens in, so that it stands whole well before the blush.
  static void ClearSooner() {
    const Ref<shell::Fade>& fade = shell::Fade::_Fade;
    if (!fade || !fade->imgOfFade || !fade->imgOfFade->IsEnabled()) return;
    if (fade->imgOfFade->ShownAlpha() > 0.5f) fade->FadeOut();
  }

  void OnUpdate() override {
    if (age_ == 0) ClearSooner();
    age_ += DeltaTime();
    if (!growing_ && !Clear()) return;
    growing_ = true;
    grown_ = std::min(grown_ + DeltaTime() / kGrows, 1.f);
    Apply();
    if (grown_ >= 1) SetEnabled(false);
  }

  void Apply() {
    const float share = Share();
    if (hero && age_ < LogoScene::kShowsFor) hero->SetLocalScale(Uniform(heroSize_ * share));
    for (std::size_t i = 0; i < parts.size() && i < sizes_.size(); ++i) {
      if (parts[i]) parts[i]->SetLocalScale(Uniform(sizes_[i] * share));
    }
  }

  std::vector<float> sizes_;
  float age_ = 0, grown_ = 0, heroSize_ = 1;
  bool growing_ = false;
};

// As the logo fades into the game, the hero flies down to where it waits in the game, at the size
// it has there, bright over the blush, while the rays and the words fade away: the game opens with
// the same heart in the same place.
class IntoTheGame final : public Component {
 public:
  Ref<Node> hero;
  Ref<CanvasGroup> fading;
  Ref<GrowsInOnceClear> grows;
  Vec3 waitsAt;
  float sizeThere = 1;

 private:
  // As long as the cover takes to darken.
  static constexpr float kGlide = 1.2f;

  void OnUpdate() override {
    age_ += DeltaTime();
    if (age_ < LogoScene::kShowsFor || !hero) return;
    const float t = Clamp01((age_ - LogoScene::kShowsFor) / kGlide);
    if (fading) fading->alpha = 1 - t;
    if (!gliding_) {
      gliding_ = true;
      return;
    }
    if (!above_) {
      // A frame after the cover has come, over it.
      above_ = true;
      if (auto* bob = hero->Get<PositionTweener>()) bob->SetEnabled(false);
      from_ = hero->LocalPosition();
      fromSize_ = grows ? grows->HeroSize() : hero->LocalScale().x;
      hero->SetParent(engine::Scene(SceneRoot()).Canvas(kScreenSize, "Hero"));
    }
    const float eased = Eased(Ease::InOutQuad, t);
    hero->SetLocalPosition(from_ + (waitsAt - from_) * eased);
    const float grown = grows ? grows->Share() : 1;
    hero->SetLocalScale(Uniform((fromSize_ + (sizeThere - fromSize_) * eased) * grown));
  }

  float age_ = 0, fromSize_ = 1;
  bool gliding_ = false, above_ = false;
  Vec3 from_{0, 0, 0};
};

}  // namespace

void BuildLogo(Scene& scene) {
  Node& canvas = kit::Canvas(scene);
  canvas.Add<LogoScene>();
  // The game's largest pictures, decoded and given room while the logo shows.
  auto& ahead = canvas.Add<PicturesAhead>();
  ahead.pictures = {pictures::kFarCells, pictures::kFlow};
  ahead.makeRoom = true;
  canvas.Sprite("Back", pictures::kBack);
  // The vein's floor and its top wall, where the game has them, so that the vein is seen whole
  // from the first picture and stays as the game comes under the blush.
  for (const float x : {-569.f, -284.f, 0.f, 284.f}) {
    canvas.Sprite("Floor", pictures::kWall).At(x, -498).Scaled(0.988f);
  }
  canvas.Sprite("TopWall", "minigames/heartline/ceiling").At(0, 451);
  // The rays, the words and the drifting cells fade away together into the game.
  Node& fading = canvas.Child("Fading");
  auto& fadingAlpha = fading.Add<CanvasGroup>();
  fadingAlpha.takesPointer = false;
  Node& cells = fading.Child("Cells");
  // Beside the heart and the title, away from the row of pictures under them, which tells the rule.
  for (const auto [x, y, size] : {std::array{-250.f, 320.f, 1.2f},
                                  {260.f, 250.f, 0.9f},
                                  {-285.f, -70.f, 0.8f},
                                  {285.f, -10.f, 1.1f}}) {
    kit::Bob(cells.Sprite("Cell", pictures::kCell).At(x, y).Scaled(size), {0, 16},
             RandomFloat(1.2f, 1.8f));
  }
  Node& rays = kit::Rays(fading, 300).At(0, 90);
  Node& heart = canvas.Sprite("Heart", pictures::kHeartFlying).At(0, 90).Scaled(2.4f);
  heart.Add<FrameAnimation>(std::vector<Picture>{pictures::kHeartFlying, pictures::kHeartFlapping},
                            0.22f);
  kit::Bob(heart, {0, 26}, 0.9f);
  kit::Title(fading, "Pulse", 150, kit::Hue::Red).At(0, -200);
  // Under the title, how to fly in pictures, as the start card tells it: a tap lifts the heart.
  // Child-sized, as the title is: a finger, an arrow and the winged heart a hand's breadth high.
  Node& story = fading.Child("Story").At(0, -350);
  story.Sprite("Tap", "minigames/arcade/taps").At(-170, 0).Scaled(1.7f);
  story.Sprite("Lifts", "minigames/arcade/lifts").At(-20, 0).Scaled(1.6f);
  story.Sprite("Heart", pictures::kHeartFlying).At(150, 6).Scaled(1.15f);
  kit::Twinkles(fading, {600, 500}).node().At(0, 60);
  auto& grows = canvas.Add<GrowsInOnceClear>();
  grows.hero = heart;
  grows.parts = {rays};
  auto& into = canvas.Add<IntoTheGame>();
  into.grows = grows;
  into.hero = heart;
  into.fading = fadingAlpha;
  // Where the game's heart waits under the start card, as large as it is drawn there.
  into.waitsAt = {0, -4, 0};
  into.sizeThere = 0.94f;
  shell::AddExitPopup(canvas);
}

}  // namespace heartline

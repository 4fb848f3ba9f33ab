#include "minigames/heartline/scenes/logo_scene.h"

#include "kit/kit.h"
#include "minigames/heartline/menu_controller.h"
#include "minigames/heartline/scenes/pictures.h"
#include "shell/scenes/popups.h"

namespace heartline {
namespace {

// As the logo fades into the game, the hero flies down to where it waits in the game, at the size
// it has there, bright over the blush, while the rays and the words fade away: the game opens with
// the same heart in the same place.
class IntoTheGame final : public Component {
 public:
  Ref<Node> hero;
  Ref<CanvasGroup> fading;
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
      fromSize_ = hero->LocalScale().x;
      hero->SetParent(engine::Scene(SceneRoot()).Canvas(kScreenSize, "Hero"));
    }
    const float eased = Eased(Ease::InOutQuad, t);
    hero->SetLocalPosition(from_ + (waitsAt - from_) * eased);
    hero->SetLocalScale(Uniform(fromSize_ + (sizeThere - fromSize_) * eased));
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
  for (const auto [x, y, size] : {std::array{-250.f, 320.f, 1.2f},
                                  {260.f, 250.f, 0.9f},
                                  {-270.f, -390.f, 0.8f},
                                  {250.f, -370.f, 1.3f}}) {
    kit::Bob(cells.Sprite("Cell", pictures::kCell).At(x, y).Scaled(size), {0, 16},
             RandomFloat(1.2f, 1.8f));
  }
  kit::Rays(fading, 300).At(0, 90);
  Node& heart = canvas.Sprite("Heart", pictures::kHeartFlying).At(0, 90).Scaled(2.4f);
  heart.Add<FrameAnimation>(std::vector<Picture>{pictures::kHeartFlying, pictures::kHeartFlapping},
                            0.22f);
  kit::Bob(heart, {0, 26}, 0.9f);
  kit::Title(fading, "Pulse", 150, kit::Hue::Red).At(0, -200);
  // Under the title, how to fly in pictures, as the start card tells it: a tap lifts the heart.
  // Child-sized, as the title is: a finger and an arrow a hand's breadth high.
  Node& story = fading.Child("Story").At(0, -350);
  story.Sprite("Tap", "minigames/arcade/taps").At(-80, 0).Scaled(1.7f);
  story.Sprite("Lifts", "minigames/arcade/lifts").At(80, 0).Scaled(1.6f);
  kit::Twinkles(fading, {600, 500}).node().At(0, 60);
  auto& into = canvas.Add<IntoTheGame>();
  into.hero = heart;
  into.fading = fadingAlpha;
  // Where the game's heart waits under the start card, as large as it is drawn there.
  into.waitsAt = {0, -4, 0};
  into.sizeThere = 0.94f;
  shell::AddExitPopup(canvas);
}

}  // namespace heartline

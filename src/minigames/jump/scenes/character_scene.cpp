#include "minigames/jump/scenes/character_scene.h"

#include "kit/kit.h"
#include "minigames/arcade/lock_mark.h"
#include "minigames/jump/characters.h"
#include "minigames/jump/keys.h"
#include "minigames/jump/scenes/managers.h"
#include "minigames/jump/scenes/models.h"

namespace jump {
namespace {

using kit::Hue;

const Vec3 kCentre{0, 0, 0};
constexpr const char* kCoinPicture = "minigames/jump/coin";
// Between neighbours on the carousel: close enough, and the neighbours small enough, that the
// looks either side of the middle one stand wholly on the screen.
constexpr float kSpace = 1.9f;
constexpr float kSideScale = 0.6f;
constexpr float kMiddleScale = 1.5f;
constexpr float kLockSize = 0.8f;

Camera& Stage(Scene& scene) {
  // Far enough back that the tallest look, the bunny with its ears, stands clear of the title and
  // the coin counter over it.
  Node& eye = scene.Child("MainCamera").At({0, 3.66f, -15.6f}).Tagged("MainCamera");
  eye.LookAt({0, 1.2f, 0});
  auto& camera = eye.Add<Camera>();
  camera.projection = Projection::Perspective;
  camera.fieldOfView = 40;
  camera.clearColor = Color::Hex(0xd9f2ff);
  camera.lightDirection = {0.3f, -1, 0.7f};
  camera.ambient = 0.6f;
  // The far sea fades into the sky instead of ending against it in a straight line.
  camera.fog = {.on = true, .color = camera.clearColor, .start = 18.5f, .end = 42.5f};
  scene.Child("Water").At({0, -0.75f, 0}).Add<MeshRenderer>(models::FarRippledWater());
  scene.Child("Island").At({-5, -0.95f, 9}).Add<MeshRenderer>(models::Island());
  scene.Child("Island").At({6, -0.95f, 11}).Add<MeshRenderer>(models::Island());
  return camera;
}

// How much of a look shows as it slides along: all of it beside the middle one, and less the
// further it goes beyond, gone before the screen's edge would cut it.
float ShownShare(const Node& look) {
  constexpr float kWhole = 1.05f, kGone = 1.7f;
  const float apart = std::abs(look.Position().x - kCentre.x) / kSpace;
  return Eased(Ease::InOutSine, Clamp01((kGone - apart) / (kGone - kWhole)));
}

// A look beyond its neighbours shrinks away where it stands, its platform and padlock with it.
class ShrinksAtTheSides final : public Component {
 private:
  void OnLateUpdate() override {
    const float shown = ShownShare(node());
    if (Node* model = node().Descendant("Model")) {
      model->SetLocalScale(Uniform(std::max(shown, 0.01f)));
      if (auto* look = model->Get<MeshRenderer>()) look->SetEnabled(shown > 0.01f);
    }
    if (Node* lock = node().Descendant("Padlock")) {
      lock->SetLocalScale(Uniform(kLockSize * std::max(shown, 0.01f)));
      if (auto* look = lock->Get<MeshRenderer>()) look->SetEnabled(shown > 0.01f);
    }
  }
};

// A look's own platform, which slides with it: none stands where no look does. It stays on the
// water's line while the middle look steps forward, and grows from the sides' size to the
// middle's as its look does, gold under the look in the middle and lilac under the others.
class Podium final : public Component {
 public:
  float sideScale = 1, middleScale = 1;

 private:
  void OnLateUpdate() override {
    const Node* look = node().Parent();
    if (!look) return;
    const float scale = look->LocalScale().x;
    const float grown = Clamp01((scale - sideScale) / (middleScale - sideScale));
    node().SetPosition({look->Position().x, kCentre.y, kCentre.z});
    const float shown = std::max(ShownShare(*look), 0.01f);
    node().SetLocalScale(Uniform(Lerp(kSideScale, 1.f, grown) / scale * shown));
    node().Require<MeshRenderer>().SetEnabled(shown > 0.01f);
    const bool middle = grown > 0.5f;
    if (middle != shownMiddle) {
      shownMiddle = middle;
      node().Require<MeshRenderer>().SetMesh(
          models::Pad(middle ? models::kYellow : models::kLilac));
    }
  }
  bool shownMiddle = false;
};

Node& CarouselCopy(Node& parent, const CharacterTemplate& look) {
  Node& copy = parent.Child("Character");
  auto& character = copy.Add<Character_Jump>();
  character.characterName = look.name;
  character.price = look.price;
  character.isFree = look.isFree;
  character.look = copy.Child("Model").Add<MeshRenderer>(look.shopMesh());
  Node& podium = copy.Child("Podium");
  podium.Add<MeshRenderer>(models::Pad(models::kLilac));
  auto& stand = podium.Add<Podium>();
  stand.sideScale = kSideScale;
  stand.middleScale = kMiddleScale;
  // Over the hopper's tummy, on the side toward the camera, and always facing it: as the look
  // turns on its stand the lock stays in front of it, never turned edge-on.
  arcade::AddLockMark(copy, {0, 0.5f, -0.62f}, 180).Scaled(kLockSize);
  copy.Add<ShrinksAtTheSides>();
  return copy;
}

}  // namespace

void BuildCharacterSelection(Scene& scene) {
  AddManagers(scene);
  Camera& camera = Stage(scene);

  auto& carousel = scene.Child("Carousel").Add<CharacterScroller_Jump>();
  carousel.centerPoint = kCentre;
  carousel.originalRotation = {0, 180, 0};
  carousel.moveForwardAmount = -1.2f;
  carousel.characterSpace = kSpace;
  carousel.minScale = kSideScale;
  carousel.maxScale = kMiddleScale;
  // A swipe goes as many looks along as it would if they stood 3 apart.
  carousel.scrollSpeedFactor = 0.25f * kSpace / 3;
  carousel.build = CarouselCopy;
  // A tap on a look beside the middle one brings it in.
  carousel.view = camera;
  // A locked look has a pale mesh of its own: no tint over it.
  carousel.lockColor = Color{};

  Node& canvas = kit::Canvas(scene);
  kit::Title(canvas, "Pick a hopper", 70, Hue::Green).At(50, 470);
  // Back to the pads with the hopper there was.
  kit::OnClick(kit::RoundButton(canvas, "Back", kit::icon::kBack).At(-290, 470)).Add([] {
    LoadScene(kMainScene);
  });
  Node& coins = CoinPill(canvas).At(230, 380);
  carousel.totalGold = kit::TextOf(coins.ChildAt(0));
  Node& name = kit::Figures(canvas, "", 64, kit::kWhite).At(0, -300);
  name.name = "Name";
  carousel.characterName = kit::TextOf(name);
  Node& price = CoinPrice(canvas).At(0, -390);
  price.name = "Price";
  carousel.priceTag = price;
  carousel.characterPrice = kit::TextOf(price.ChildAt(0));

  Node& select =
      kit::WideButton(canvas, "Select", kit::icon::kTick, Hue::Green, "Choose").At(0, -500);
  kit::OnClick(select).Add(carousel, &CharacterScroller_Jump::SelectButton);
  // Both buttons about a price show the game's own lily coin that the price tag shows.
  Node& unlock = kit::WideButton(canvas, "Unlock", kCoinPicture, Hue::Gold, "Buy").At(0, -500);
  kit::OnClick(unlock).Add(carousel, &CharacterScroller_Jump::UnlockButton);
  Node& locked =
      kit::WideButton(canvas, "Lock", kCoinPicture, Hue::Grey, "Need more", 440).At(0, -500);
  carousel.selectButon = select;
  carousel.unlockButton = unlock.Hidden();
  carousel.lockButton = locked.Hidden();
  Node& swipe = kit::Label(canvas, "Swipe to see them all", 36, kit::kWhite).At(0, -590);
  // Beside the words, a hand sliding to and fro between two arrows, for a child who cannot read:
  // beside the wide button above the words, clear of the end of the widest of them ("Need more")
  // by a margin at every point of its slide, with the whole hand above the bottom of the screen
  // and, at the far end of its slide, well inside the screen's edge.
  Node& picture = swipe.Child("Swipe").At(284, 65).Scaled(0.34f);
  for (const float side : {-1.f, 1.f}) {
    picture.Sprite(side < 0 ? "Back" : "On", "kit/arrow")
        .At(side * 74, 30)
        .Turned(side < 0 ? 90 : -90);
  }
  kit::Bob(picture.Sprite("Hand", "kit/hand").At(-20, 40), {40, 0}, 0.8f);
  // Round the middle look, which is the one bought.
  carousel.unlockSparkle = kit::SparkleBurst(canvas, "Bought");
  carousel.unlockSparkle->node().At(0, 0);
}

}  // namespace jump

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
// Between neighbours on the carousel: close enough, and the neighbours small enough, that the
// looks either side of the middle one stand wholly on the screen.
constexpr float kSpace = 1.9f;
constexpr float kSideScale = 0.6f;

void Stage(Scene& scene) {
  Node& eye = scene.Child("MainCamera").At({0, 3.2f, -13}).Tagged("MainCamera");
  eye.LookAt({0, 0.9f, 0});
  auto& camera = eye.Add<Camera>();
  camera.projection = Projection::Perspective;
  camera.fieldOfView = 40;
  camera.clearColor = Color::Hex(0xd9f2ff);
  camera.lightDirection = {0.3f, -1, 0.7f};
  camera.ambient = 0.6f;
  // The far sea fades into the sky instead of ending against it in a straight line.
  camera.fog = {.on = true, .color = camera.clearColor, .start = 16, .end = 40};
  scene.Child("Water").At({0, -0.75f, 0}).Add<MeshRenderer>(models::FarRippledWater());
  // A platform for each look to stand on, smaller at the sides as the looks there are.
  for (int i = -3; i <= 3; ++i) {
    Node& podium = scene.Child("Podium").At({kSpace * static_cast<float>(i), 0, 0});
    podium.SetLocalScale(Uniform(i == 0 ? 1 : kSideScale));
    podium.Add<MeshRenderer>(models::Pad(i == 0 ? models::kYellow : models::kLilac));
  }
  scene.Child("Island").At({-5, -0.95f, 9}).Add<MeshRenderer>(models::Island());
  scene.Child("Island").At({6, -0.95f, 11}).Add<MeshRenderer>(models::Island());
}

Node& CarouselCopy(Node& parent, const CharacterTemplate& look) {
  Node& copy = parent.Child("Character");
  auto& character = copy.Add<Character_Jump>();
  character.characterName = look.name;
  character.price = look.price;
  character.isFree = look.isFree;
  character.look = copy.Child("Model").Add<MeshRenderer>(look.mesh());
  // Beside the hopper's head, upper right on the screen: clear of its feet and the next plinth.
  arcade::AddLockMark(copy, {0.75f, 1.45f, -0.4f}, 180);
  return copy;
}

}  // namespace

void BuildCharacterSelection(Scene& scene) {
  AddManagers(scene);
  Stage(scene);

  auto& carousel = scene.Child("Carousel").Add<CharacterScroller_Jump>();
  carousel.centerPoint = kCentre;
  carousel.originalRotation = {0, 180, 0};
  carousel.moveForwardAmount = -1.2f;
  carousel.characterSpace = kSpace;
  carousel.minScale = kSideScale;
  // A swipe goes as many looks along as it would if they stood 3 apart.
  carousel.scrollSpeedFactor = 0.25f * kSpace / 3;
  carousel.build = CarouselCopy;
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
  Node& unlock = kit::WideButton(canvas, "Unlock", kit::icon::kPlus, Hue::Gold, "Buy").At(0, -500);
  kit::OnClick(unlock).Add(carousel, &CharacterScroller_Jump::UnlockButton);
  Node& locked =
      kit::WideButton(canvas, "Lock", kit::icon::kCross, Hue::Grey, "Need coins", 440).At(0, -500);
  carousel.selectButon = select;
  carousel.unlockButton = unlock.Hidden();
  carousel.lockButton = locked.Hidden();
  kit::Label(canvas, "Swipe to see them all", 36, kit::kWhite).At(0, -590);
}

}  // namespace jump

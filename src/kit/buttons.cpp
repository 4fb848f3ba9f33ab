/*
 * Builds the kit's buttons on one skeleton. BlankButton makes the node with its Button and hit
 * area, and a face that is squashed on a press; the other builders draw on that face. FaceOf and
 * IconOf find their nodes by child index, so the face must stay the button's first child and the
 * icon the first child of the face.
 */
#include "kit/buttons.h"

#include "kit/frames.h"
#include "kit/lettering.h"
#include "kit/press_squash.h"

namespace kit {
namespace {

constexpr float kSmallestHitArea = 96;
constexpr float kWideHeight = 128;
constexpr float kWideMiddle = 5;  // the lip along the bottom leaves less room there

}  // namespace

Node& BlankButton(Node& parent, std::string name, Vec2 size, Vec2 offset) {
  Node& button =
      parent.Child(std::move(name)).WithHitArea(glm::max(size, kSmallestHitArea), offset);
  button.Child("Face").Add<PressSquash>(button.Add<Button>());
  return button;
}

Node& PictureButton(Node& parent, std::string name, const Picture& picture) {
  // The hit area has to follow the picture's middle, not its pivot. For a 100 x 80 picture with
  // its pivot at (0.5, 0), the middle lies at (0, 40).
  const Vec2 middle = (0.5f - picture.Pivot()) * picture.Size();
  Node& button = BlankButton(parent, std::move(name), picture.Size(), middle);
  FaceOf(button).Add<Image>(picture);
  return button;
}

Node& RoundButton(Node& parent, std::string name, const Picture& icon, Hue hue) {
  Node& button = BlankButton(parent, std::move(name), {108, 108});
  FaceOf(button).Add<Image>(InHue("round", hue));
  FaceOf(button).Sprite("Icon", icon);
  return button;
}

Node& WideButton(Node& parent, std::string name, const Picture& icon, Hue hue, std::string caption,
                 float width) {
  Node& button = BlankButton(parent, std::move(name), {width, kWideHeight});
  Node& face = FaceOf(button);
  Stretch(face.Add<Image>(InHue("wide", hue)), {width, kWideHeight}, {70, 0});
  // Added before any title, and even when the picture is empty, so that IconOf finds it at index
  // 0.
  Node& symbol = face.Sprite("Icon", icon).At(0, kWideMiddle).Scaled(1.3f);
  if (caption.empty()) return button;

  // Icon and caption stand side by side, centred together.
  const float iconRoom = icon ? 80 : 0;
  // At a width of 300 with an icon, 300 - 80 - 72 leaves 148 for the caption.
  const float size = TitleSizeToFit(caption, width - iconRoom - 72, 54);
  // A caption 100 wide puts the icon's centre at -58, while the caption itself runs from -10 to
  // 90.
  symbol.At(-TitleWidth(caption, size) / 2 - 8, kWideMiddle).Scaled(1);
  Title(face, std::move(caption), size, hue).At(iconRoom / 2, kWideMiddle);
  return button;
}

Node& VideoButton(Node& parent, std::string name, int coins) {
  Node& button = WideButton(parent, std::move(name), icon::kVideo, Hue::Purple, "", 350);
  // The empty caption made WideButton return early with the icon in the middle, so it is moved
  // here to make room for the amount and the coin.
  IconOf(button).node().At(-108, kWideMiddle).Scaled(1.1f);
  Title(FaceOf(button), fmt::format("+{}", coins), 50, Hue::Purple).At(4, kWideMiddle);
  FaceOf(button).Sprite("Coin", "kit/coin").At(112, kWideMiddle);
  return button;
}

Event& OnClick(Node& button) { return button.Require<Button>().onClick; }
Node& FaceOf(Node& button) { return button.ChildAt(0); }
Image& IconOf(Node& button) { return FaceOf(button).ChildAt(0).image(); }

FoldOutParts SettingsFoldOut(Node& parent, Vec2 place) {
  Node& root = parent.Child("FoldOut").At(place);
  // The gear is made last so that it lies in front of the other two.
  return {.root = root,
          .home = RoundButton(root, "Home", icon::kHome, Hue::Orange),
          .music = RoundButton(root, "Music", icon::kMusicOn, Hue::Purple),
          .settings = RoundButton(root, "Settings", icon::kGear)};
}

}  // namespace kit

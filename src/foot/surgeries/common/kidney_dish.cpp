#include "foot/surgeries/common/kidney_dish.h"

#include "foot/shell/scenes/frame.h"

namespace foot {
namespace {

// Out beyond the screen's left edge, and on the blanket at the basin's left, lying on the blanket
// itself and clear of the screen's edge, so that the tweezers that bring things to it, held with
// their handles to the right, stay on the screen. It slides between the two along the blanket,
// never through the basin.
constexpr Vec2 kOffScreen{-740, kTrayPlace.y + 60};
constexpr Vec2 kOnBlanket{-400, kTrayPlace.y + 60};
// How far it leans into its slide, as a dish pushed along a cloth does, upright once it stops.
constexpr float kLeanDegrees = 6;
// Along its way in, from where it is wholly on the screen on, it is wholly seen; it fades from
// there out to where it is a quarter beyond the edge.
constexpr float kWholeFrom = 0.93f;
constexpr float kFadedBelow = 0.75f;

}  // namespace

void DishSlide::Apply(float t) {
  const Vec2 shift{to.x - kOnBlanket.x, to.y - kOnBlanket.y};
  const Vec2 place = kOffScreen + (kOnBlanket - kOffScreen) * t + shift;
  node().SetLocalPosition({place.x, place.y, from.z});
  // Leaning towards where it goes, most in the middle of the way.
  const float way = t - lastT_;
  if (std::abs(way) > 1e-4f) lean_ = (way > 0 ? -1.f : 1.f) * kLeanDegrees;
  node().SetLocalRotation({0, 0, lean_ * 4 * t * (1 - t)});
  // Faded out over the last of its way off the screen, so that it is never seen cut by the edge.
  node().Require<CanvasGroup>().alpha =
      std::clamp((t - kFadedBelow) / (kWholeFrom - kFadedBelow), 0.f, 1.f);
  lastT_ = t;
}

Node& AddKidneyDish(Node& stage, Vec2 middle, bool withShadow) {
  // On the stage, over the blanket and under the tools in the hand.
  // A little smaller than drawn, so that it keeps clear of the screen's edge.
  Node& dish =
      stage.Sprite("Plate", withShadow ? "foot/level1/plate_on_blanket" : "foot/level1/plate")
          .At(kOffScreen - middle)
          .Scaled(0.9f)
          .BoxTrigger({230, 150}, middle);
  // The picture itself is moved, not a child of the dish: what is put on it are its children.
  Image& picture = dish.image();
  picture.SetPivot({0.5f - middle.x / picture.Size().x, 0.5f - middle.y / picture.Size().y});
  dish.Add<CanvasGroup>(0.f);
  dish.Add<DishSlide>(Vec3(kOffScreen - middle), Vec3(kOnBlanket - middle),
                      TweenerOptions{.time = 0.6f, .ease = Ease::InOutSine, .enabled = false});
  return dish;
}

}  // namespace foot

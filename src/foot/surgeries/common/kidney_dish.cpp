#include "foot/surgeries/common/kidney_dish.h"

#include "foot/shell/scenes/frame.h"

namespace foot {
namespace {

// Deep in the bowl, under the near rim and wall; high over the basin, clear of its far rim; and out
// on the blanket at its left, above the basin's rim and clear of the screen's edge, so that the
// tweezers that bring things to it, held with their handles to the right, stay on the screen.
constexpr Vec2 kInBasin{-150, kTrayPlace.y - 150};
constexpr Vec2 kOverBasin{-170, kTrayPlace.y + 190};
constexpr Vec2 kOnBlanket{-400, kTrayPlace.y + 170};
// How much of the way is the rise out of the bowl.
constexpr float kRise = 0.45f;
// How far the dish tips over the basin on its way in, to pour what it holds into it.
constexpr float kPourDegrees = -35;

Vec2 Along(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

}  // namespace

void DishSlide::Apply(float t) {
  const Vec2 shift{to.x - kOnBlanket.x, to.y - kOnBlanket.y};
  Vec2 place;
  if (t < kRise) {
    place = Along(kInBasin, kOverBasin, t / kRise);
  } else {
    // Over and down onto the blanket in an arc: up a little more first, then down.
    const float u = (t - kRise) / (1 - kRise);
    place = Along(kOverBasin, kOnBlanket, u) + Vec2{0, 60 * u * (1 - u)};
  }
  place = place + shift;
  node().SetLocalPosition({place.x, place.y, from.z});
  const bool goingIn = t < lastT_ - 1e-4f;
  if (std::abs(t - lastT_) > 1e-4f) {
    // On its way in it tips more the nearer it comes to the top of its way, and drops in tipped.
    tilt_ = goingIn ? kPourDegrees * std::clamp((1 - t) / (1 - kRise), 0.f, 1.f) : 0;
  }
  node().SetLocalRotation({0, 0, tilt_});
  node().Require<CanvasGroup>().alpha = std::clamp(t / 0.04f, 0.f, 1.f);
  lastT_ = t;
}

Node& AddKidneyDish(Node& stage, Vec2 middle) {
  // In the basin's window, over its far rim and under its near one, behind the tools in it, so
  // that the dish is seen to go into the basin rather than behind it.
  Node* window = stage.Parent() ? stage.Parent()->Descendant("TrayWindow") : nullptr;
  Node& parent = window ? *window : stage;
  Node& dish = parent.Sprite("Plate", "foot/level1/plate")
                   .At(kInBasin - middle)
                   .BoxTrigger({230, 150}, middle);
  // The picture itself is moved, not a child of the dish: what is put on it are its children.
  Image& picture = dish.image();
  picture.SetPivot({0.5f - middle.x / picture.Size().x, 0.5f - middle.y / picture.Size().y});
  dish.Add<CanvasGroup>(0.f);
  dish.Add<DishSlide>(Vec3(kInBasin - middle), Vec3(kOnBlanket - middle),
                      TweenerOptions{.time = 0.6f, .ease = Ease::InOutSine, .enabled = false});
  if (window) dish.SetSiblingIndex(0);
  return dish;
}

}  // namespace foot

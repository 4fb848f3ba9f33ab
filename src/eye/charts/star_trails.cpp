/*
 * Times stars that shrink away over two seconds, lit along a hint or dropped behind the pointer.
 */
#include "eye/charts/star_trails.h"

namespace eye {
namespace {

constexpr float kStarSeconds = 2;

}  // namespace

Routine HintForStar::LightStars() {
  for (const Ref<Node>& star : hintStar) {
    star->SetActive(true);
    co_await Seconds(0.1f);
  }
  co_await Seconds(5);
  node().SetActive(false);
}

Routine StarHint::Dwindle() {
  ScaleTo(node(), Uniform(0), {.time = kStarSeconds});
  co_await Seconds(kStarSeconds);
  // A tween still running would shrink the restored star again.
  StopTweens(node());
  node().Scaled(1).SetActive(false);
}

void Star::OnCreate() {
  ScaleTo(node(), Uniform(0), {.time = kStarSeconds});
  node().Destroy(kStarSeconds);
}

Routine StarTrailGenerator::DropStars() {
  while (true) {
    co_await Seconds(0.1f);
    // Parented apart from this moving node, so it stays where dropped.
    Node& star = parentOfStar->Sprite("Star", starGO);
    star.SetPosition(node().Position());
    star.Add<Star>();
  }
}

}  // namespace eye

/*
 * Plays small patient animations: a chest picture swapped after 0.8 s, a two-picture blink over
 * 0.2 s, and an endless glide from one point to another.
 */
#include "heart/common/patient_animations.h"

namespace heart {
namespace {

// With no picture, the last one stays.
void Show(Image& image, const Picture& picture) {
  if (picture) image.picture = picture;
  image.SetEnabled(true);
}

}  // namespace

Routine HeartBeat_Animationn::ChestAnimation_New() {
  Show(node().image(), ChestSprtie1);
  co_await Seconds(0.8f);
  Show(node().image(), ChestSprtie2);
}

Routine EyeCloseAnim::EyesAnim() {
  Show(eyeClose->image(), eyesSprite1);
  co_await Seconds(0.1f);
  Show(eyeClose->image(), eyesSprite2);
  co_await Seconds(0.1f);
  eyeClose->image().SetEnabled(false);
}

void MoveToandFrom::ShowMe() {
  // Each loop restarts from where the tween began, so the node must stand at From first.
  node().SetPosition(From->Position());
  MoveTo(node(), To->Position(), {.time = 3, .ease = Ease::Linear, .loop = Loop::Restart});
}

}  // namespace heart

/*
 * Animates the start screens' ornaments, each driven by a timer set in its OnStart.
 */
#include "eye/start/decorations.h"

namespace eye {
namespace {

Routine SlideToHeight(Ref<Node> letter, float y) {
  constexpr float kSeconds = 0.05f;
  const Vec3 from = letter->LocalPosition();
  const Ref<Tweener> tween =
      letter->Add<PositionTweener>(from, Vec3{from.x, y}, TweenerOptions{.time = kSeconds});
  co_await Seconds(kSeconds);
  // Each slide adds a tweener, so a letter would otherwise gather two with every hop.
  tween->Destroy();
}

}  // namespace

void LoadingScreen::RotateLens() {
  RotateTo(*lens, {0, 0, -63}, {.time = 3, .ease = Ease::Linear, .local = true});
}

Routine LettersAnimation_Eye::playAnimation() {
  co_await Seconds(0.1f);
  node().Require<AudioSource>().Play();
  for (const Ref<Node>& letter : letters) {
    // Both slides are awaited, so letters hop in turn, about 0.11 s each.
    co_await SlideToHeight(letter, letter->LocalPosition().y + 12);
    co_await Seconds(0.01f);
    co_await SlideToHeight(letter, 0);
  }
}

void LightsScript::SideLightStart() {
  // The call that finds alpha full only resets it, so the lamps jump back and ramp again rather
  // than fading both ways.
  if (alpha >= 1) {
    alpha = 0;
    return;
  }
  sideLight->color = Color{}.WithAlpha(alpha);
  midLight->color = Color{}.WithAlpha(1 - alpha);
  alpha += 0.1f;
}

}  // namespace eye

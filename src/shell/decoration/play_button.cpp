/*
 * Moves and beats the play button with routines that start a tween and then wait for as long as it
 * lasts, so that the steps follow one another.
 */
#include "shell/decoration/play_button.h"

namespace shell {
namespace {

constexpr float kStepSeconds = 0.1f;

Routine Slide(Ref<Node> node, Vec3 to) {
  MoveTo(*node, to, {.time = kStepSeconds, .ease = Ease::Linear, .local = true});
  co_await Seconds(kStepSeconds);
}

}  // namespace

Routine BounceIn(Ref<Node> node, Vec3 overshoot, Vec3 rest) {
  co_await Seconds(kStepSeconds);
  co_await Slide(node, overshoot);
  co_await NextFrame();
  co_await Slide(node, rest);
}

Routine PlayButtonScaling::PlayScalingPingPong() {
  co_await NextFrame();
  if (soundPlay) src->Play();
  const Ref<ScaleTweener> beat = node().Add<ScaleTweener>(
      Uniform(1), Uniform(1.15f), TweenerOptions{.time = kStepSeconds, .loop = Loop::PingPong});
  // Four legs of 0.1 s, up, down, up and down, make the two beats. The rewind then restores scale
  // 1, wherever the last frame left it.
  co_await Seconds(4 * kStepSeconds);
  beat->Rewind();
  beat->SetEnabled(false);
  beat->Destroy();
}

Routine PlayButtonMovingIn::ButtonMoveIn(Ref<Node> image) {
  // The sound has the same 0.1 s delay as BounceIn, so it starts together with the first slide.
  CallAfter(kStepSeconds, Bind(node().Require<AudioSource>(), &AudioSource::Play));
  const float y = image->LocalPosition().y;
  co_await BounceIn(image, {20, y}, {0, y});
  node().Require<PlayButtonScaling>().SetEnabled(true);
}

}  // namespace shell

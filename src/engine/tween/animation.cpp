/*
 * Advances a clock and shows the matching moment of an animation. Enabling resets the time and
 * shows the start, and each update turns the running time into a position by the loop mode, which
 * the subclass's Show applies to the node.
 */
#include "engine/tween/animation.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/regions.h"

namespace engine {

void Animation::Play() {
  // Switching off first makes OnEnable run, and so rewind, even when the animation is already
  // playing.
  SetEnabled(false);
  SetEnabled(true);
}

void Animation::OnEnable() {
  time_ = 0;
  Show(0);
}

void Animation::OnUpdate() {
  time_ += DeltaTime(clock);
  const double length = Length();
  const double time = time_ + kTimeTolerance;
  if (length <= 0 || (loop == Loop::Once && time >= length)) {
    Show(Length());
    // Switched off before the event is raised, so a listener that calls Play again is not undone.
    SetEnabled(false);
    onFinished.Raise();
  } else if (loop == Loop::PingPong) {
    // Runs forward and then back over twice the length: with length 2, time 3 gives 2 - |3 - 2| =
    // 1.
    Show(static_cast<float>(length - std::abs(std::fmod(time, 2 * length) - length)));
  } else {
    Show(static_cast<float>(std::fmod(time, length)));
  }
}

void FrameAnimation::Show(float time) {
  // At the very end the division gives one past the last frame, as 2.0 / 0.5 = 4 for four frames,
  // so the index is capped below.
  const auto frame = static_cast<std::size_t>(time / frameSeconds_);
  node().image().picture = frames_.at(std::min(frame, frames_.size() - 1));
}

float KeyframeAnimation::Length() const {
  // A track's end is the time of its last key, so keys must be in time order; the longest track
  // sets the length.
  const auto end = [](const auto& track) { return track.empty() ? 0 : track.back().time; };
  return std::max({end(keys_.position), end(keys_.degrees), end(keys_.scale), end(keys_.alpha)});
}

void KeyframeAnimation::Show(float time) {
  if (!keys_.position.empty()) node().SetLocalPosition(Sample(keys_.position, time));
  if (!keys_.degrees.empty()) node().Turned(Sample(keys_.degrees, time));
  if (!keys_.scale.empty()) node().SetLocalScale(Sample(keys_.scale, time));
  if (!keys_.alpha.empty()) SetNodeAlpha(node(), Sample(keys_.alpha, time));
}

}  // namespace engine

/*
 * Moves a playhead, progress_, between 0 and 1 while the component is enabled, and passes its
 * eased value to Apply, where the subclasses set a pose or an alpha. The delay is counted apart in
 * waited_, and direction_ says which way the playhead runs. finished_ is left set after a single
 * play, so that the next OnEnable starts over, unless Play has cleared it first.
 */
#include "engine/tween/tweener.h"

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/regions.h"

namespace engine {

Tweener::Tweener(const TweenerOptions& options) : options(options) { SetEnabled(options.enabled); }

// finished_ is cleared before enabling, or OnEnable would rewind and PlayReverse would have no way
// to go back.
void Tweener::Play(int direction) {
  direction_ = direction;
  finished_ = false;
  SetEnabled(true);
}

void Tweener::Rewind() {
  progress_ = waited_ = 0;
  direction_ = 1;
  finished_ = false;
  Apply(0);
}

void Tweener::OnEnable() {
  if (finished_) Rewind();
  // Or the node would show for a frame as it was built, before jumping to the start.
  if (progress_ == 0 && direction_ > 0 && options.delay <= 0) Apply(0);
}

void Tweener::OnUpdate() {
  const double delta = DeltaTime(options.clock);
  if (waited_ < options.delay - kTimeTolerance) {
    waited_ += delta;
    return;
  }
  // The lower bound keeps a time of 0 from dividing by zero.
  const double time = std::max<double>(options.time, kTimeTolerance * 2);
  progress_ += direction_ * delta / time;
  // How far the playhead has run past the end it is heading for; negative until it gets there.
  const double beyond = direction_ > 0 ? progress_ - 1 : -progress_;
  if (beyond * time >= -kTimeTolerance) {
    // A loop carries the excess into its next round. Forward at 1.1 the spare is 0.1: Restart goes
    // on from 0.1, while PingPong turns round and goes on from 0.9.
    const double spare = options.loop == Loop::Once ? 0 : std::fmod(std::max(beyond, 0.0), 1);
    if (options.loop == Loop::PingPong) direction_ = -direction_;
    finished_ = options.loop == Loop::Once;
    // The direction has already been flipped here for PingPong. A single play has no spare and
    // stops exactly at 1, or at 0 in reverse.
    progress_ = (direction_ > 0) == finished_ ? 1 - spare : spare;
  }
  Apply(Eased(options.ease, static_cast<float>(progress_)));
  if (!finished_) return;
  waited_ = 0;
  // Switched off before the event, so that a listener may call PlayReverse and have the tweener
  // stay on.
  SetEnabled(false);
  onFinished.Raise();
}

void PositionTweener::Apply(float t) { node().SetLocalPosition(Lerp(from, to, t)); }
void ScaleTweener::Apply(float t) { node().SetLocalScale(Lerp(from, to, t)); }
void RotationTweener::Apply(float t) { node().SetLocalRotation(Lerp(from, to, t)); }
void AlphaTweener::Apply(float t) { SetNodeAlpha(node(), Lerp(from, to, t)); }

}  // namespace engine

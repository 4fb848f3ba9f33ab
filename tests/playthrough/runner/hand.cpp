/*
 * Turns a player's gestures into input events and the frames in which the game sees them. Time
 * passes through Frame, which also latches the goal, clears away a full-screen ad, and throws
 * GoalReached or TryAgain to end the caller's attempt. A goal noted while an Absorbed lives stays
 * latched for a Frame or Press made after it.
 */
#include "runner/hand.h"

#include "runner/sight.h"

namespace playthrough {
namespace {

constexpr float kTapSeconds = 0.05f;

}  // namespace

void Hand::Frame() {
  stage.Frame();
  if (goal_ && !goalReached_) goalReached_ = goal_->holds();
  if (IsGameSuspended() && !closingAd_) {
    const bool wasDown = down_;
    CloseAd();
    if (wasDown) throw TryAgain{"an ad came up"};
  }
  if (goalReached_ && absorbed_ == 0) throw GoalReached{};
}

void Hand::CloseAd() {
  // The frames run below come back through Frame: closingAd_ keeps them from closing the same ad
  // again, and a goal met meanwhile must not unwind before that flag is cleared.
  const Absorbed absorbed(*this);
  closingAd_ = true;
  Release();
  Wait(0.3f);
  if (watchesVideos) stage.Shot("video");
  const Thing close("AdClose"), countdown("AdCountdown");
  const auto closable = [&] {
    return close.IsReachable() && !(watchesVideos && countdown.IsActive());
  };
  if (!WaitUntil(closable, 10)) throw Failure("a full-screen ad cannot be closed");
  Tap(*ReachFor(close.node()).point);
  WaitUntil([] { return !IsGameSuspended(); }, 1);
  ++adsClosed;
  closingAd_ = false;
}

void Hand::Wait(float seconds) {
  for (int i = 0; i < std::lround(seconds * kFramesPerSecond); ++i) Frame();
}

bool Hand::WaitUntil(const std::function<bool()>& done, float seconds) {
  for (int i = 0; !done(); ++i) {
    if (i >= seconds * kFramesPerSecond) return false;
    Frame();
  }
  return true;
}

void Hand::Press(Vec2 point) {
  Release();
  // A goal that held while a fumble went on ends the attempt before it presses anything more, or
  // the press could land on whatever came up, such as the next level's button.
  if (goalReached_ && absorbed_ == 0) throw GoalReached{};
  down_ = true;
  stage.game().input.Press(position_ = point);
  Frame();
}

void Hand::Move(Vec2 point) {
  stage.game().input.Move(position_ = glm::clamp(point, Vec2(0), kScreenSize));
  Frame();
}

void Hand::Release() {
  // Cleared before the frame, which may throw, so that a second Release during the unwinding sends
  // nothing.
  if (!std::exchange(down_, false)) return;
  stage.game().input.Release(position_);
  Frame();
}

void Hand::PressKey(Key key) {
  stage.game().input.PressKey(key);
  Frame();
}

void Hand::TapKey(Key key) {
  stage.game().input.KeyDown(key);
  Frame();
  Wait(kTapSeconds);
  stage.game().input.KeyUp(key);
  Frame();
}

void Hand::Glide(Vec2 point, float speed) {
  const Vec2 from = position_;
  const int frames =
      static_cast<int>(std::ceil(glm::distance(from, point) / speed / kFrameSeconds));
  // The last step has the fraction 1 and lands on the point itself. No distance means no frames,
  // so nothing is divided by zero.
  for (int i = 1; i <= frames; ++i) Move(Lerp(from, point, static_cast<float>(i) / frames));
}

void Hand::Tap(Vec2 point) {
  Press(point);
  Wait(kTapSeconds);
  Release();
}

void Hand::LookAway(float seconds) {
  // Forgets the press without sending a release.
  down_ = false;
  // Unwinding in mid-wait would leave the game without its focus.
  const Absorbed absorbed(*this);
  stage.game().SetFocus(false);
  Wait(seconds);
  stage.game().SetFocus(true);
  Frame();
}

void Hand::SetGoal(const Condition* goal) {
  goal_ = goal;
  goalReached_ = goal && goal->holds();
}

}  // namespace playthrough

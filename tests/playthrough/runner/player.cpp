/*
 * Carries out a script's steps with the Hand, repeating each attempt until its goal holds. Step
 * sets the goal, and the frames run by the actions inside it throw GoalReached or TryAgain to
 * bring control back to its loop; a Failure passes through and ends the run. Grab, Carry and
 * Release share held_, the tool in the hand, so a Carry needs a Grab before it. If there is a
 * Fumbler, it gets its chances between attempts, while waiting, after taps and on the way to a
 * target.
 */
#include "script/player.h"

#include "runner/fumbler.h"
#include "runner/sight.h"

namespace playthrough {
namespace {

// Counted in the game's frames, not by the clock, so a slow machine gets no fewer tries.
constexpr int kStepFrames = 240 * kFramesPerSecond;
constexpr float kReachSeconds = 25;
constexpr float kHoldSeconds = 8;
constexpr float kPauseBetweenAttempts = 0.35f;
// Slower than this is at rest; a thing that never rests is taken on the move.
constexpr float kRestingPixelsPerFrame = 1.5f;
constexpr int kLongestWaitForRest = 90;
constexpr int kLongestCarry = 30 * kFramesPerSecond;

}  // namespace

void Player::Step(const std::string& name, const Condition& done,
                  const std::function<void()>& attempt) {
  if (!step_.empty()) throw Failure("\"" + name + "\" lies within another step");
  step_ = name;
  picturesTaken_.clear();
  hand_.doing = fmt::format("step \"{}\"", name);
  LogDebug("{}", hand_.doing);
  // Only the address is kept, so the condition must live until SetGoal(nullptr). If it holds
  // already, the loop below makes no attempt at all.
  hand_.SetGoal(&done);
  if (fumbler_) fumbler_->BeginStep();

  std::string setback = "none";
  for (const auto deadline = hand_.stage.frames() + kStepFrames; !hand_.goalReached();) {
    // Looked at between attempts only; one that is under way may run past the deadline.
    if (hand_.stage.frames() > deadline) {
      throw Failure(
          fmt::format("waited in vain until {} (last setback: {})", done.description, setback));
    }
    try {
      if (fumbler_) fumbler_->BeforeAttempt();
      attempt();
      Release();
      hand_.Wait(kPauseBetweenAttempts);
    } catch (const TryAgain& again) {
      setback = again.why;
      // Releasing takes a frame, and a GoalReached thrown from within this handler would escape
      // the loop. Absorbed, it is only noted, and the loop's own test then ends the step.
      const Hand::Absorbed absorbed(hand_);
      Release();
    } catch (const GoalReached&) {
    }
  }
  // Cleared before the Release below, whose frame would otherwise throw GoalReached with no one
  // left to catch it.
  hand_.SetGoal(nullptr);
  // The goal can cut a carry short before its picture, so it is made up for here, while step_
  // still gives it a name.
  if (!picturesTaken_.empty()) Picture("middle");
  Release();
  step_.clear();
  if (fumbler_) fumbler_->EndStep();
  hand_.doing = fmt::format("after step \"{}\"", name);
}

void Player::Apply(const Thing& tool, const Thing& target, const Condition& done,
                   const Carrying& how) {
  Step(tool.description() + " to " + target.description(), done, [&] {
    Grab(tool);
    Carry(target, how);
    // Holds the tool on the target for it to work. Reaching the goal breaks off the wait, and
    // otherwise the step lets go and tries again.
    Wait(kHoldSeconds);
  });
}

void Player::TapUntil(const Thing& thing, const Condition& done, float pause) {
  Step("tap " + thing.description(), done, [&] {
    Tap(thing);
    if (pause > 0) Wait(pause);
  });
}

void Player::AwaitTurn(const Condition& armed, float seconds) {
  WaitUntil(armed);
  Wait(seconds);
}

Vec2 Player::AwaitPressPoint(const Thing& thing) {
  // Lets go of any tool first, which also empties held_.
  Release();
  Reach reach = ReachFor(thing.node());
  for (int frame = 0, restless = 0; frame < kReachSeconds * kFramesPerSecond; ++frame) {
    const std::optional<Vec2> before = reach.point;
    Wait(kFrameSeconds);
    reach = ReachFor(thing.node());
    if (!before || !reach.point) continue;
    const bool resting = glm::distance(*before, *reach.point) < kRestingPixelsPerFrame;
    // Frames in which the thing is out of reach do not count as restless. At the 90th restless
    // frame the test falls through, and the point is taken although it still moves.
    if (!resting && ++restless < kLongestWaitForRest) continue;
    Picture("start");
    return *reach.point;
  }
  throw TryAgain{fmt::format("cannot press \"{}\": {}", thing.description(), reach.obstacle)};
}

void Player::Tap(const Thing& thing) {
  for (;;) {
    const Vec2 point = AwaitPressPoint(thing);
    try {
      // Outside a step a press broken by an ad is simply made again, as no loop stands above to
      // repeat it.
      return TapAt(point);
    } catch (const TryAgain&) {
      if (!step_.empty()) throw;  // a step looks for itself at what is left to do
    }
  }
}

void Player::TapAt(Vec2 point) {
  const Node* pressed = HandlerAt(point);
  {
    // The tap is finished even if its press reaches the goal.
    const Hand::Absorbed absorbed(hand_);
    hand_.Tap(point);
    const Node* now = HandlerAt(point);
    // If the tap brought up another button under the finger, a fumbled second tap would press that
    // one, so there is none. The old handler is only compared, never looked into, as it may be
    // gone by now.
    const bool anotherButton = now && now != pressed && now->Get<Button>();
    if (fumbler_ && !step_.empty() && !anotherButton) fumbler_->AfterTap(point);
  }
  // Outside the absorbed part, so that a goal reached by the tap is thrown here.
  hand_.Frame();
}

void Player::Grab(const Thing& thing) {
  const Vec2 point = AwaitPressPoint(thing);
  // Set after AwaitPressPoint, whose Release would clear it.
  held_ = thing.Pinned();  // a path may stop matching once the tool has changed parents
  hand_.Press(point);
}

void Player::Carry(const Thing& target, const Carrying& how) {
  if (!target.node()) throw TryAgain{"there is no \"" + target.description() + "\""};
  Vec2 spot = target.Spot();
  // A target that vanishes on the way leaves its last spot to steer for.
  Steer([&] { return target.node() ? spot = target.Spot() : spot; }, how);
}

void Player::CarryTo(Vec2 point, const Carrying& how) {
  Steer([point] { return point; }, how);
}

void Player::Steer(const std::function<Vec2()>& goal, const Carrying& how) {
  if (!held_) throw Failure("there is nothing in the hand to carry");
  const Thing tip = how.tip.value_or(*held_);
  // How the tip hangs from the finger, learnt whenever it is seen to follow. A tool that has
  // snapped home or is locked does not, and then the finger just finishes its stroke.
  Vec2 hang = tip.Spot() - hand_.position();
  for (int frame = 0; frame < kLongestCarry; ++frame) {
    const Vec2 finger = hand_.position(), tipBefore = tip.Spot();
    // The finger stops short by the hang: if the tip hangs 30 pixels to its right, a goal at x 300
    // sends the finger to 270. The clamp keeps it on the screen, even if the tip then falls short.
    const Vec2 way = glm::clamp(goal() + how.offset - hang, Vec2(0), kScreenSize) - finger;
    const float distance = glm::length(way);
    if (distance < 1) break;
    // At most one frame's worth of speed, and never past the end. The break above keeps the
    // distance from being zero here.
    const Vec2 stride = way * std::min(1.f, how.speed * kFrameSeconds / distance);
    hand_.Move(finger + stride);
    // The tip follows if its own move is within half a stride of the finger's. For a stride of 10
    // pixels, a tip that moved 8 the same way is off by 2 and counts; one that stayed put is off
    // by 10 and does not.
    if (glm::distance(tip.Spot() - tipBefore, stride) < glm::length(stride) / 2) {
      hang = tip.Spot() - hand_.position();
    }
    if (fumbler_ && !step_.empty()) fumbler_->WhileCarrying(*held_);
  }
  Picture("middle");
}

void Player::Rub(const Thing& target, Vec2 swing, int strokes, const Carrying& how) {
  Carrying stroke = how;
  for (int i = 0; i < strokes; ++i) {
    // Swings to either side of the given offset in turn, beginning with the positive side.
    stroke.offset = how.offset + (i % 2 == 0 ? swing : -swing);
    Carry(target, stroke);
  }
}

void Player::Release() {
  held_.reset();
  hand_.Release();
}

void Player::PressAt(Vec2 point) { hand_.Press(point); }
void Player::MoveFinger(Vec2 by, float speed) { hand_.Glide(hand_.position() + by, speed); }
void Player::PressBack() { hand_.PressKey(Key::Back); }

void Player::TapKey(KeyName key) {
  hand_.TapKey(key == KeyName::Left ? Key::Left : key == KeyName::Right ? Key::Right : Key::Space);
}

void Player::WatchVideo(const Thing& button) {
  if (hand_.refusesVideos) throw Failure("this run watches no video");
  const Vec2 point = AwaitPressPoint(button);
  const int before = hand_.adsClosed;
  const Hand::Absorbed absorbed(hand_);
  hand_.watchesVideos = true;
  hand_.Tap(point);
  // The ad is closed inside Hand::Frame, whose own frames are not counted towards these 5 seconds.
  const bool watched = hand_.WaitUntil([&] { return hand_.adsClosed > before; }, 5);
  hand_.watchesVideos = false;
  if (!watched) throw TryAgain{"no video came"};
}

void Player::Wait(float seconds) {
  for (int i = 0; i < std::lround(seconds * kFramesPerSecond); ++i) {
    // Asked before each frame, which is why longer waits are not handed to Hand::Wait whole.
    if (fumbler_) fumbler_->WhileWaiting();
    hand_.Frame();
  }
}

void Player::WaitUntil(const Condition& condition, float seconds) {
  for (int i = 0; !condition.holds(); ++i) {
    if (i >= seconds * kFramesPerSecond) {
      throw TryAgain{"waited in vain until " + condition.description};
    }
    Wait(kFrameSeconds);
  }
}

void Player::Expect(const Condition& condition) {
  // A Failure and not a TryAgain, so no step repeats itself over it.
  if (!condition.holds()) throw Failure("expected that " + condition.description);
}

void Player::Shot(const std::string& label) { hand_.stage.Shot(label); }

void Player::TimeFromHere() { hand_.stage.SetTimed(true); }

void Player::TimeNoMore() { hand_.stage.SetTimed(false); }

void Player::Picture(const std::string& moment) {
  // One picture of each moment for a step, however many attempts it takes, and none outside a
  // step.
  if (step_.empty() || std::ranges::count(picturesTaken_, moment) > 0) return;
  picturesTaken_.push_back(moment);
  Shot(step_ + " " + moment);
}

}  // namespace playthrough

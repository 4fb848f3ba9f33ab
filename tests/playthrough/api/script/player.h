#pragma once

#include <optional>

#include "script/condition.h"

namespace playthrough {

class Fumbler;
class Hand;

// The keys of a keyboard that a script may press, besides the back key.
enum class KeyName { Left, Right, Space };

struct Carrying {
  Vec2 offset = {0, 0};           // from the target's spot
  float speed = 900;              // pixels a second
  std::optional<Thing> tip = {};  // what must get there, if not the held thing's own spot
};

// One finger and the back key, moving at a human speed. It closes any full-screen ad by itself.
class Player {
 public:
  Player(Hand& hand, Fumbler* fumbler) : hand_(hand), fumbler_(fumbler) {}

  // Makes the attempt again and again until `done` has held for a frame, then lets go. An attempt
  // can be cut short anywhere, by success or by a fumble, so it should begin by looking at what is
  // left to do. A wait that runs out within it starts it again.
  void Step(const std::string& name, const Condition& done, const std::function<void()>& attempt);
  // The commonest step: bring the tool to the target and keep it there.
  void Apply(const Thing& tool, const Thing& target, const Condition& done,
             const Carrying& how = {});
  // A step of taps, `pause` seconds further apart than the quickest.
  void TapUntil(const Thing& thing, const Condition& done, float pause = 0);
  // Waits for a tool's turn, and then long enough for the hand to show the way.
  void AwaitTurn(const Condition& armed, float seconds = 1.4f);

  // These two wait until the thing is reachable and has come to rest.
  void Tap(const Thing& thing);
  void Grab(const Thing& thing);
  // Moves the finger so that the held tool's tip arrives, however the tool hangs from the finger.
  void Carry(const Thing& target, const Carrying& how = {});
  void CarryTo(Vec2 point, const Carrying& how = {});
  // To and fro across the target, `swing` to each side.
  void Rub(const Thing& target, Vec2 swing, int strokes, const Carrying& how = {});
  void Release();

  void TapAt(Vec2 point);
  void PressAt(Vec2 point);
  void MoveFinger(Vec2 by, float speed = 900);
  void PressBack();
  // Down, held as long as a finger's tap, and up.
  void TapKey(KeyName key);
  // Taps the button and watches the video to its end. Any other video is closed unwatched.
  void WatchVideo(const Thing& button);

  // The finger stays as it is, so these also hold.
  void Wait(float seconds);
  void WaitUntil(const Condition& condition, float seconds = 30);
  void Expect(const Condition& condition);
  // Under --bench, only the frames from TimeFromHere to TimeNoMore count, as a level counts from
  // its choice to the press on its popup: a script that goes through the hub to a game times the
  // game alone.
  void TimeFromHere();
  void TimeNoMore();
  // One more picture, under --shots.
  void Shot(const std::string& label);

 private:
  Vec2 AwaitPressPoint(const Thing& thing);
  void Steer(const std::function<Vec2()>& goal, const Carrying& how);
  void Picture(const std::string& moment);

  Hand& hand_;
  Fumbler* fumbler_;
  std::optional<Thing> held_;
  std::string step_;
  std::vector<std::string> picturesTaken_;
};

}  // namespace playthrough

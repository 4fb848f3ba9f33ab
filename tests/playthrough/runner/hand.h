#pragma once

#include "runner/stage.h"

namespace playthrough {

// Both unwind a script's attempt back to its step.
struct GoalReached {};
struct TryAgain {
  std::string why;
};

// The finger itself, and the passing of frames. Everything a player does goes through here.
class Hand {
 public:
  // While one lives, a goal that is reached is noted but interrupts nothing.
  class Absorbed {
   public:
    explicit Absorbed(Hand& hand) : hand_(hand) { ++hand_.absorbed_; }
    ~Absorbed() { --hand_.absorbed_; }

   private:
    Hand& hand_;
  };

  explicit Hand(Stage& stage) : stage(stage) {}

  // Closes an ad if one has come up, and throws TryAgain if that broke a press.
  void Frame();
  void Wait(float seconds);
  bool WaitUntil(const std::function<bool()>& done, float seconds);

  // Each takes a frame.
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  // Down and up within one frame.
  void PressKey(Key key);
  // Down, then up after a tap's time.
  void TapKey(Key key);

  void Glide(Vec2 point, float speed);
  void Tap(Vec2 point);
  // As when the window loses focus: the game lets go by itself.
  void LookAway(float seconds);

  void SetGoal(const Condition* goal);
  bool goalReached() const { return goalReached_; }
  Vec2 position() const { return position_; }
  bool IsDown() const { return down_; }

  Stage& stage;
  std::string doing = "starting";  // for the failure message
  bool watchesVideos = false;
  bool refusesVideos = false;  // the campaign earns every coin by playing
  int adsClosed = 0;

 private:
  void CloseAd();

  Vec2 position_{360, 200};
  bool down_ = false;
  bool closingAd_ = false;
  const Condition* goal_ = nullptr;
  bool goalReached_ = false;
  int absorbed_ = 0;
};

}  // namespace playthrough

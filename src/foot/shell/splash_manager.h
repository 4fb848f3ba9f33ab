#pragma once

#include "engine/engine.h"

namespace foot {

// The clinic's own start screen: records the first launch and how many levels have been reached,
// then goes on to the scene after it in the build.
class SplashManager final : public Component {
 private:
  void OnCreate() override;
  void OnStart() override;
  Routine Loading();
};

// A character on the clinic's menu, frame by frame, up and down again.
class MainMenuCharacterAnim final : public Component {
 public:
  static constexpr int kFrames = 16;
  Ref<Image> character;
  int frame = 1;

 private:
  void OnStart() override;
  void Step();
  static Picture FrameOf(int number);

  int direction_ = 1;
  bool resting_ = false;  // an end frame shows twice
};

}  // namespace foot

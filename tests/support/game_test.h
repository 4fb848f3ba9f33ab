#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game.h"

// A game with no window, sound or save file. A test fails if it leaves a logged error untaken.
class GameTest : public testing::Test {
 protected:
  GameTest() { Restart(Config()); }
  ~GameTest() override;

  // Change what this gives, and Restart, for scenes, a data folder or debug keys.
  static GameConfig Config();
  void Restart(GameConfig config);

  // Adds to the current scene as a builder would, then creates and starts what was added.
  void Build(const std::function<void(Scene&)>& build);
  // The same on a fresh canvas of 720 x 1280.
  Node& BuildCanvas(const std::function<void(Node&)>& build);

  void RunFrames(int count);
  void RunSeconds(float seconds) { RunFrames(std::lround(seconds * kFramesPerSecond)); }
  // False if it has not come true in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 30);

  // Each takes a frame. Points are in screen pixels.
  void Press(Vec2 pixel);
  void MovePointer(Vec2 pixel);
  void Release();
  void Tap(Vec2 pixel);
  void Tap(const Node& node) { Tap(PixelOf(node)); }
  // Down and up within one frame.
  void PressKey(Key key);
  void KeyDown(Key key);
  void KeyUp(Key key);
  static Vec2 PixelOf(const Node& node) { return ScreenPixelOf(node); }

  // A new folder that goes when the test ends.
  std::filesystem::path TemporaryFolder();

  std::optional<Game> game;

 private:
  std::vector<std::filesystem::path> temporaryFolders_;
};

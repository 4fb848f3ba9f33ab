#pragma once

#include <string>
#include <vector>

#include "engine/game.h"
#include "support/camera.h"

namespace playthrough {

// Draws and times every frame.
class Bench {
 public:
  // Measures the floor, so the game must have no scene yet.
  Bench(Game& game, Camera& camera);

  void Frame();
  // Menus and loading panels are cheap, and would flatter a level: once this has been called, only
  // the frames within levels count towards the percentiles.
  void SetInLevel(bool inLevel);
  // One JSON object.
  std::string Report() const;

 private:
  Game& game_;
  Camera& camera_;
  std::vector<double> floors_, frames_, logic_;
  double longestLoad_ = 0;
  bool counting_ = true;
  bool sawLevel_ = false;
};

}  // namespace playthrough
